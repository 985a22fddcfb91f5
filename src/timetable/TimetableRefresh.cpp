#include "timetable/TimetableRefresh.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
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
#include "timetable/TimetableWindows.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <sqlite3.h>

namespace {

bool g_flushPosted = false;

// The owner's row at each time. Where a damaged file holds two, a booking or mark wins
// over a free row: that is the row the other windows show too.
QHash<SlotTime, CTimetableSlot> StoredRows(const QString& kind, int owner)
{
    QList<CTimetableSlot> all;
    CTimetableLoader::LoadOwnerRows(kind, owner, all);
    QHash<SlotTime, CTimetableSlot> rows;
    for (const CTimetableSlot& slot : all) {
        const SlotTime time{slot.DOW, slot.StartTime};
        const auto found = rows.constFind(time);
        if (found == rows.constEnd() || (found->SpecialID == 1 && slot.SpecialID != 1))
            rows.insert(time, slot);
    }
    return rows;
}

// The look of booked cells in the view's own timetable (not the current one's).
struct PeriodLook {
    bool found = false;
    LOGFONT font;
    COLORREF colour = 0;
};

PeriodLook ReadPeriodLook(const QString& kind, int owner)
{
    const std::optional<PeriodLookRow> row
        = SlotStore(CTimetableRefresh::Connection()).PeriodLookOfOwner(CellText::OwnerColumn(kind), owner);
    PeriodLook look;
    if (!row)
        return look;
    look.found = true;
    look.font.lfWeight = 0;
    look.font.lfFaceName = row->font;
    look.font.lfHeight = static_cast<short>(row->size);
    look.colour = static_cast<COLORREF>(row->colour);
    return look;
}

// What a cell shows for its stored row: marks and free cells hold no text.
struct CellShown {
    QString text;
    COLORREF background = CellText::kDefaultColour;
};

CellShown ShownOf(const CTimetableSlot* slot, const QString& kind, CNameCache& names)
{
    if (!slot || slot->SpecialID == 1)
        return {};
    const CellItem item = CTimetableLoader::ItemOfSlot(*slot, kind, names);
    const COLORREF background = CellText::BackgroundOfKind(slot->SpecialID);
    if (background != CellText::kDefaultColour)
        return {QString(), background};
    return {CellText::Compose(item, kind), background};
}

bool SameShown(const CGridCellBase& cell, const CellShown& shown)
{
    const bool blank = cell.GetText().trimmed().isEmpty() && shown.text.trimmed().isEmpty();
    return (blank || cell.GetText() == shown.text) && cell.GetBackColor() == shown.background;
}

void WriteShown(CGridCtrl& grid, int row, int column, const CellShown& shown, const PeriodLook& look)
{
    GridItem item;
    item.row = row;
    item.col = column;
    item.mask = GRID_MASK_TEXT | GRID_MASK_BACKCOLOR | GRID_MASK_FORMAT;
    item.strText = shown.text;
    item.crBkClr = shown.background;
    item.nFormat = DT_WORDBREAK;
    if (look.found) {
        item.mask |= GRID_MASK_TEXTCOLOR | GRID_MASK_FONT;
        item.crFgClr = look.colour;
        item.lfFont = look.font;
    }
    grid.SetItem(&item);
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
    const TimetableViewSettings settings = view.GetViewSettings();
    if (!grid || view.m_bReportMode || !CellText::IsTimetableKind(settings.ViewBy))
        return false;
    bool changed = false;
    try {
        const int owner = settings.OwnerId();
        const QHash<SlotTime, CTimetableSlot> rows = StoredRows(settings.ViewBy, owner);
        const PeriodLook look = ReadPeriodLook(settings.ViewBy, owner);
        CNameCache names;
        for (int row = 2; row < grid->GetRowCount(); ++row) {
            const QString day = grid->GetItemText(row, 0);
            for (int column = 1; column < grid->GetColumnCount(); ++column) {
                const SlotTime time{day, grid->GetItemText(1, column)};
                if (!times.isEmpty() && !times.contains(time))
                    continue;
                const auto found = rows.constFind(time);
                const CellShown shown = ShownOf(found == rows.constEnd() ? nullptr : &*found, settings.ViewBy, names);
                const CGridCellBase* cell = grid->GetCell(row, column);
                if (!cell || SameShown(*cell, shown))
                    continue;
                WriteShown(*grid, row, column, shown, look);
                changed = true;
            }
        }
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    if (changed) {
        grid->AutoSize();
        grid->viewport()->update();
    }
    return changed;
}
