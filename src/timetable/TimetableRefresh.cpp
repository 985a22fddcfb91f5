#include "timetable/TimetableRefresh.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/AdoRecordset.h"
#include "model/SlotStore.h"
#include "model/TimetableEditor.h"
#include "data/DbError.h"
#include "timetable/CellText.h"
#include "timetable/NameCache.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableViewSettings.h"
#include "timetable/TimetableWindows.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <sqlite3.h>

namespace {

bool g_flushPosted = false;

using SlotTime = QPair<QString, QString>;   // day title, period title

struct ShownOwner {
    TimetableKind kind;
    int id;
};

// The owner whose rows the view shows: its timetable's, else its settings' while the
// timetable is still being created; none for a report.
std::optional<ShownOwner> OwnerOfView(const CSkedraView& view)
{
    if (view.m_bReportMode)
        return std::nullopt;
    if (view.HoldsTimetable())
        return ShownOwner{view.Timetable().kind, view.Timetable().ownerId};
    const TimetableViewSettings settings = view.GetViewSettings();
    const std::optional<TimetableKind> kind = settings.Kind();
    if (!kind)
        return std::nullopt;
    return ShownOwner{*kind, settings.OwnerId()};
}

// The owner's booking or mark at each time; free rows show as blank cells, as on opening.
// Where a damaged file holds two at one time, the last stored wins, as it does on opening.
QHash<SlotTime, SlotRow> StoredRows(const ShownOwner& owner)
{
    QHash<SlotTime, SlotRow> rows;
    for (const SlotRow& row : SlotStore(CTimetableRefresh::Connection()).OwnerBookings(owner.kind, owner.id))
        rows.insert(SlotTime{row.day, row.period}, row);
    return rows;
}

void Flush()
{
    g_flushPosted = false;
    CTimetableRefresh::Editor().Flush();
}

void ShowChanges(const SlotChanges& changes)
{
    for (CSkedraView* view : CTimetableWindows::OpenViews()) {
        if (changes.everyTime)
            CTimetableRefresh::ShowStoredCells(*view);
        else
            CTimetableRefresh::ShowStoredCellsAt(*view, changes.times);
    }
}

// Blank texts count as one: a mark written in its own window shows no lines at all, the
// same cell drawn from its row shows its empty lines.
bool SameShown(const CGridCellBase& cell, const CellText::Shown& shown)
{
    const bool blank = cell.GetText().trimmed().isEmpty() && shown.text.trimmed().isEmpty();
    return (blank || cell.GetText() == shown.text) && cell.GetBackColor() == shown.background;
}

}  // namespace

CTimetableEditor& CTimetableRefresh::Editor()
{
    static CTimetableEditor editor;
    static const int following = editor.AddListener(ShowChanges);
    Q_UNUSED(following);
    return editor;
}

CAdoConnection& CTimetableRefresh::Connection()
{
    CAdoConnection* db = CAdoRecordset::DefaultConnection();
    if (!db)
        CDbError::Raise(nullptr, SQLITE_MISUSE);
    return *db;
}

void CTimetableRefresh::FollowWrite()
{
    if (!Editor().IsWriting())
        FlushLater();
}

void CTimetableRefresh::SlotsChanged()
{
    Editor().ChangedEverywhere();
    FollowWrite();
}

void CTimetableRefresh::SlotsChangedAt(const QString& day, const QString& period)
{
    Editor().Changed({day, period});
    FollowWrite();
}

void CTimetableRefresh::BeginWrite() { Editor().Begin(); }

void CTimetableRefresh::EndWrite() { Editor().End(); }

void CTimetableRefresh::FlushLater()
{
    if (g_flushPosted || !QCoreApplication::instance())
        return;
    g_flushPosted = true;
    // A delay of 0 runs the flush once control is back in the event loop, so a run of changes made
    // before that shares one refresh.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { Flush(); });
}

void CTimetableRefresh::RefreshOpenWindows()
{
    Editor().ChangedEverywhere();
    RefreshChangedTimes();
}

void CTimetableRefresh::RefreshChangedTimes()
{
    SlotChanges changes = Editor().TakePending();
    // Asked for with nothing written: every time.
    if (changes.times.isEmpty())
        changes.everyTime = true;
    ShowChanges(changes);
}

bool CTimetableRefresh::ShowStoredCells(CSkedraView& view)
{
    return ShowStoredCellsAt(view, {});
}

// An empty set of times stands for every time.
bool CTimetableRefresh::ShowStoredCellsAt(CSkedraView& view, const QSet<QPair<QString, QString>>& times)
{
    CTimetableGrid* grid = view.Grid();
    const std::optional<ShownOwner> owner = OwnerOfView(view);
    if (!grid || !owner)
        return false;
    bool changed = false;
    try {
        const QHash<SlotTime, SlotRow> rows = StoredRows(*owner);
        CNameCache names;
        names.Preload(rows.values());
        const CSkedraView::CellFill fill(view);
        const CGridSizingBatch sizing(grid);
        for (int row = 2; row < grid->GetRowCount(); ++row) {
            const QString day = grid->GetItemText(row, 0);
            for (int column = 1; column < grid->GetColumnCount(); ++column) {
                const SlotTime time{day, grid->GetItemText(1, column)};
                if (!times.isEmpty() && !times.contains(time))
                    continue;
                const auto found = rows.constFind(time);
                const CellText::Shown shown = found == rows.constEnd()
                    ? CellText::Shown{}
                    : CellText::ShownOf(CTimetableLoader::ItemOfRow(*found, owner->kind, names), owner->kind);
                const CGridCellBase* cell = grid->GetCell(row, column);
                if (!cell || SameShown(*cell, shown))
                    continue;
                view.WriteCell(row, column, shown.text, shown.background);
                changed = true;
            }
        }
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    if (changed)
        grid->viewport()->update();
    return changed;
}
