// Commands whose statements belong together: each write statement is made to fail in turn
// (a trigger that raises), and the file is left as it was before the command, never between.
#include "masterdata/MasterDataCascade.h"
#include "masterdata/MasterNames.h"

#include "masterdata/MasterDataWorld.h"

#include <QStringList>
#include <sqlite3.h>
#include <functional>
#include <ostream>

using namespace masterdata_test;

namespace {

struct Fault {
    const char* event;   // "update", "delete" or "insert"
    const char* table;
};

struct Command {
    const char* name;
    std::function<void(class WholeCommandsTest&)> run;
    friend void PrintTo(const Command& c, std::ostream* out) { *out << c.name; }
    QList<Fault> faults;
};

class WholeCommandsTest : public MasterDataWorld, public ::testing::WithParamInterface<Command> {
public:
    // Every row of every table, in one text: what "the file as it was" means here.
    QString Rows() const
    {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(db.Path().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
        QStringList all;
        for (const QString& table : Column(handle, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                                   "AND name LIKE 'QX_%' ORDER BY name"))
            all << table + QLatin1Char('=')
                    + Column(handle, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)).join(QLatin1Char(';'));
        sqlite3_close_v2(handle);
        return all.join(QLatin1Char('\n'));
    }

    // Each row of a statement as one text of its columns.
    static QStringList Column(sqlite3* handle, const QString& sql)
    {
        QStringList rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
            rows << row.join(QLatin1Char('|'));
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    void Fail(const Fault& f) const
    {
        db.Exec(QStringLiteral("create trigger fault before %1 on %2 begin select raise(abort, 'fault'); end")
                    .arg(QLatin1String(f.event), QLatin1String(f.table)));
    }

    // The row of the kind that the delete commands remove.
    int Victim(ItemBarSection kind) const
    {
        switch (kind) {
        case ItemBarSection::Class: return class1A;
        case ItemBarSection::Room: return roomLab;
        case ItemBarSection::Subject: return art;
        case ItemBarSection::Tutor: break;
        }
        return smith;
    }

    int windowsTold = 0;
};

const QList<Fault> kOwnedTimetableDeletes{
    {"delete", "QX_TT_XTITLE_TB"}, {"delete", "QX_TT_YTITLE_TB"}, {"delete", "QX_TT_TIMETABLEVIEW_TB"}};

QList<Command> Commands()
{
    const auto remove = [](ItemBarSection kind) {
        return [kind](WholeCommandsTest& t) {
            MasterDataCascade::DeleteRow(kind, t.Victim(kind), [&t] { ++t.windowsTold; });
        };
    };
    return {
        {"rename a class", [](WholeCommandsTest&) { MasterNames::RenameName(ItemBarSection::Class, QStringLiteral("1A"), QStringLiteral("1C")); },
         {{"update", "QX_TT_CLASS_TB"}, {"update", "QX_TT_TIMETABLEVIEW_TB"}}},
        {"rename a room", [](WholeCommandsTest&) { MasterNames::RenameName(ItemBarSection::Room, QStringLiteral("Lab"), QStringLiteral("Annex")); },
         {{"update", "QX_TT_ROOM_TB"}, {"update", "QX_TT_TIMETABLEVIEW_TB"}}},
        {"edit a tutor",
         [](WholeCommandsTest&) { MasterNames::EditTutor(QStringLiteral("Smith"), QStringLiteral("Smyth"), {QStringLiteral("Art")}); },
         {{"update", "QX_TT_TUTOR_TB"}, {"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"},
          {"update", "QX_TT_TIMETABLEVIEW_TB"}, {"insert", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}}},
        {"add a tutor", [](WholeCommandsTest&) { MasterNames::AddTutor(QStringLiteral("Ms New"), {QStringLiteral("Art")}); },
         {{"insert", "QX_TT_TUTOR_TB"}, {"insert", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}}},
        {"delete a class", remove(ItemBarSection::Class),
         kOwnedTimetableDeletes + QList<Fault>{{"delete", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_CLASS_TB"}}},
        {"delete a room", remove(ItemBarSection::Room),
         kOwnedTimetableDeletes + QList<Fault>{{"update", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_ROOM_TB"}}},
        {"delete a subject", remove(ItemBarSection::Subject),
         {{"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}, {"update", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_SUBJECT_TB"}}},
        {"delete a tutor", remove(ItemBarSection::Tutor),
         QList<Fault>{{"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}} + kOwnedTimetableDeletes
             + QList<Fault>{{"update", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_TUTOR_TB"}}},
    };
}

}  // namespace

// Each command fails whole at each of its writes, then, without a fault, is stored (so the
// faults hit real writes).
TEST_P(WholeCommandsTest, AFailingStatementLeavesTheFileAsBeforeTheCommand)
{
    const Command& c = GetParam();
    const QString before = Rows();
    for (const Fault& f : c.faults) {
        SCOPED_TRACE(std::string("failing ") + f.event + " on " + f.table);
        Fail(f);
        windowsTold = 0;
        EXPECT_ANY_THROW(c.run(*this));
        db.Exec(QStringLiteral("drop trigger fault"));
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(windowsTold, 0) << "no window hears of a timetable that is still stored";
    }
    EXPECT_NO_THROW(c.run(*this));
    EXPECT_NE(Rows(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, WholeCommandsTest, ::testing::ValuesIn(Commands()));
