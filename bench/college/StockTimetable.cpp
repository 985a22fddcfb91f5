#include "StockTimetable.h"

#include "BareSqlite.h"

#include <QHash>
#include <QStringList>
#include <QTableWidget>
#include <sqlite3.h>

#include <stdexcept>

namespace College {
namespace {

// Every cell of the class's timetable in stored title order, with the names of its booking.
// The slots go through the class index by name: without statistics the planner would build
// an automatic index over every booking of the college on each run.
constexpr char kCells[] =
    "SELECT y.rowid, y.DOW, x.rowid, x.StartTime, tu.Name, su.Name, ro.Name "
    "FROM QX_TT_TIMETABLEVIEW_TB v "
    "JOIN QX_TT_YTITLE_TB y ON y.TimeTableViewID = v.ID "
    "JOIN QX_TT_XTITLE_TB x ON x.TimeTableViewID = v.ID "
    "LEFT JOIN QX_TT_SLOT_TB s INDEXED BY QX_TT_SLOT_CLASS_IX "
    "ON s.ClassID = v.ClassID AND s.StartTime = x.StartTime AND s.DOW = y.DOW "
    "LEFT JOIN QX_TT_TUTOR_TB tu ON tu.ID = s.TutorID AND tu.ID <> 1 "
    "LEFT JOIN QX_TT_SUBJECT_TB su ON su.ID = s.SubjectID AND su.ID <> 1 "
    "LEFT JOIN QX_TT_ROOM_TB ro ON ro.ID = s.RoomID AND ro.ID <> 1 "
    "WHERE v.ClassID = ? ORDER BY y.rowid, x.rowid";

QString Text(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

// The index of a title by its row, the next one for a new row.
int IndexOf(QHash<sqlite3_int64, int>& indexes, QStringList& titles, sqlite3_int64 rowid, const QString& title)
{
    const auto found = indexes.constFind(rowid);
    if (found != indexes.constEnd())
        return *found;
    titles << title;
    return indexes[rowid] = int(titles.size()) - 1;
}

}  // namespace

int FillStockTimetable(BareSqlite& db, int classId, QTableWidget& table)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), kCells, -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.Handle()));
    sqlite3_bind_int(stmt, 1, classId);
    struct Cell {
        int row, column;
        QString text;
    };
    QList<Cell> cells;
    QHash<sqlite3_int64, int> dayIndex, periodIndex;
    QStringList days, periods;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int row = IndexOf(dayIndex, days, sqlite3_column_int64(stmt, 0), Text(stmt, 1));
        const int column = IndexOf(periodIndex, periods, sqlite3_column_int64(stmt, 2), Text(stmt, 3));
        const QString text = QStringList{Text(stmt, 4), Text(stmt, 5), Text(stmt, 6)}.join(QLatin1Char('\n'));
        if (text.size() > 2)
            cells.append({row, column, text});
    }
    sqlite3_finalize(stmt);
    table.setRowCount(int(days.size()));
    table.setColumnCount(int(periods.size()));
    table.setVerticalHeaderLabels(days);
    table.setHorizontalHeaderLabels(periods);
    for (const Cell& cell : cells)
        table.setItem(cell.row, cell.column, new QTableWidgetItem(cell.text));
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    return int(cells.size());
}

}  // namespace College
