/*
 * Opens a stored timetable as a window and turns its rows into grid cells. OpenTimetable reads the
 * bookings and titles before it creates anything, then hands the titles to the new window, fills
 * the cells and lastly applies the stored sizes. Bookings find their cells by title text, with the
 * days from row 2 and the periods from column 1. The application object is shared state: opening
 * sets its current timetable ID and its cell item. Read failures are caught here and come back as
 * false, an empty string or an empty optional.
 */
#include "timetable/TimetableLoader.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/SlotStore.h"
#include "model/TimetableOpening.h"
#include "model/TimetableStore.h"
#include "timetable/CellText.h"
#include "timetable/NameCache.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableViewSettings.h"
#include "timetable/TimetableWindows.h"

#include <QHash>

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");
constexpr int kUnsetWidth = 1065;    // the Width column's default: no size was stored
constexpr int kUnsetHeight = 795;    // the Height column's default

CAdoConnection& Connection() { return CSkedraApp::Get().m_Connection; }

// Sets only the owner ID that belongs to the timetable's kind; the other two keep their default
// values.
TimetableViewSettings SettingsOf(const TimetableRef& timetable)
{
    TimetableViewSettings settings;
    settings.ID = timetable.id;
    settings.ViewBy = TimetableKindText(timetable.kind);
    settings.Name = timetable.ownerName;
    switch (timetable.kind) {
    case TimetableKind::Class: settings.ClassId = timetable.ownerId; break;
    case TimetableKind::Tutor: settings.TutorId = timetable.ownerId; break;
    case TimetableKind::Room: settings.RoomId = timetable.ownerId; break;
    }
    return settings;
}

// Overrides grid sizes only where a size was stored. A missing value is replaced by the default in
// the test and so counts as unset too, which means the dereferences below are reached only with a
// value. A size stored as exactly the default cannot be told from an unset one.
void ApplyStoredSizes(CSkedraView& view, const TimetableTitleRows& rows)
{
    CGridCtrl* grid = view.Grid();
    if (!grid)
        return;
    const int days = static_cast<int>(rows.days.size());
    const int periods = static_cast<int>(rows.periods.size());
    if (rows.dayHeight.value_or(kUnsetHeight) != kUnsetHeight) {
        // Row 1 lies above the days and gets the same height: with 5 days this sets rows 1 to 6.
        // Row 0 is left alone, as is column 0 in the loop for the widths.
        for (int row = 1; row <= days + 1; ++row)
            grid->SetRowHeight(row, *rows.dayHeight);
    }
    if (rows.periodWidth.value_or(kUnsetWidth) != kUnsetWidth) {
        for (int column = 1; column <= periods; ++column)
            grid->SetColumnWidth(column, *rows.periodWidth);
    }
}

// Places bookings by looking up their day and period texts among the titles. A booking on the
// third day and second period goes to row 4, column 2.
void ShowSlots(CSkedraView& view, const QList<SlotRow>& bookings, const TimetableTitleRows& titles)
{
    const QHash<QString, int> rows = CTimetableLoader::PlacesOfTitles(titles.days, 2);
    const QHash<QString, int> columns = CTimetableLoader::PlacesOfTitles(titles.periods, 1);
    CNameCache names;
    names.Preload(bookings);
    CellItem& shown = CSkedraApp::Get().m_CellItem;   // left holding the last cell written
    for (const SlotRow& slot : bookings) {
        // Places start at 2 and 1, so -1 can only mean that no title matches. Such a booking is
        // skipped and the others are still shown.
        const int row = rows.value(slot.day, -1);
        const int column = columns.value(slot.period, -1);
        if (row < 0 || column < 0)
            continue;
        shown = CTimetableLoader::ItemOfRow(slot, view.Timetable().kind, names);
        view.SetCellItem(row, column, shown);
    }
}

// Empty when the read throws. A database error is shown to the user first; any other exception
// ends here without a message, and ReadTitles does the same.
std::optional<TimetableOpening::TimetableToOpen> ReadToOpen(TimetableKind kind, const QString& name, int ownerId)
{
    try {
        return TimetableOpening::Read(Connection(), kind, name, ownerId);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<TimetableTitleRows> ReadTitles(int timetableId)
{
    try {
        return CTimetableStore(Connection()).Titles(timetableId);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
    }
    return std::nullopt;
}

TimetableTitles TitlesOf(const TimetableRef& timetable, const TimetableTitleRows& rows)
{
    TimetableTitles titles;
    titles.m_strViewBy = TimetableKindText(timetable.kind);
    titles.m_strName = timetable.ownerName;
    titles.m_arrDayTitles = rows.days;
    titles.m_arrPeriodTitles = rows.periods;
    return titles;
}

}  // namespace

// Leaves out the name that the whole timetable is about: a class timetable shows room and tutor, a
// tutor's shows room and class, a room's shows class and tutor. The subject and the special ID are
// filled for every kind, and the omitted field keeps its default.
CellItem CTimetableLoader::ItemOfRow(const SlotRow& slot, TimetableKind kind, CNameCache& names)
{
    CellItem item;
    switch (kind) {
    case TimetableKind::Class:
        item.m_strRoom = names.Name(NameTable::Room, slot.roomId);
        item.m_strTutor = names.Name(NameTable::Tutor, slot.tutorId);
        break;
    case TimetableKind::Tutor:
        item.m_strRoom = names.Name(NameTable::Room, slot.roomId);
        item.m_strClass = names.Name(NameTable::Class, slot.classId);
        break;
    case TimetableKind::Room:
        item.m_strClass = names.Name(NameTable::Class, slot.classId);
        item.m_strTutor = names.Name(NameTable::Tutor, slot.tutorId);
        break;
    }
    item.m_strSubject = names.Name(NameTable::Subject, slot.subjectId);
    item.m_nKind = slot.specialId;
    return item;
}

bool CTimetableLoader::OpenTimetable(const QString& name, const QString& kind, int ownerId)
{
    // A kind text that is not recognised ends the opening before any database read.
    const std::optional<TimetableKind> shown = CellText::KindOf(kind);
    if (!shown)
        return false;
    const std::optional<TimetableOpening::TimetableToOpen> toOpen = ReadToOpen(*shown, name, ownerId);
    if (!toOpen)
        return false;
    const TimetableRef& timetable = toOpen->ref;
    // Titles first: a timetable whose titles cannot be read gets no window at all, rather
    // than a placeholder grid that could be edited.
    const std::optional<TimetableTitleRows> rows = ReadTitles(timetable.id);
    if (!rows)
        return false;
    CSkedraApp& app = CSkedraApp::Get();
    CSkedraView* view = CTimetableWindows::CreateTimetableWindow();
    if (!view)
        return false;
    view->SetTimetable(timetable);
    app.m_nTimetableId = timetable.id;
    // One read of the stored look serves the header and every cell.
    const CSkedraView::CellFill fill(*view);
    if (!CTimetableWindows::OpenTimetableWindow(TitlesOf(timetable, *rows)))
        return false;
    // The window is open by now, so an error from here on is reported but the result stays true,
    // with whatever was filled before it.
    try {
        view->SetViewSettings(SettingsOf(timetable));
        {
            // The inner scope closes the batch before ApplyStoredSizes runs, so the stored sizes
            // are set after any sizing the batch does as it ends.
            CGridSizingBatch sizing(view->Grid());
            ShowSlots(*view, toOpen->bookings, *rows);
        }
        ApplyStoredSizes(*view, *rows);
        view->UpdateItemBar();
    } catch (const CDbError& e) {
        app.ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return true;
}

// Adds to what the lists already hold, so a caller that wants just this timetable's titles must
// pass empty ones. On failure the lists stay untouched.
bool CTimetableLoader::LoadTimetableTitles(int timetableId, TimetableTitles& titles)
{
    const std::optional<TimetableTitleRows> rows = ReadTitles(timetableId);
    if (!rows)
        return false;
    titles.m_arrDayTitles.append(rows->days);
    titles.m_arrPeriodTitles.append(rows->periods);
    return true;
}

QHash<QString, int> CTimetableLoader::PlacesOfTitles(const QStringList& titles, int first)
{
    QHash<QString, int> places;
    // The existing place is looked up first and written back, so a repeat changes nothing. With
    // first = 2, the titles Mon, Tue, Mon give Mon 2 and Tue 3; the third title would be 4 but Mon
    // keeps 2, and no title leads to row 4.
    for (qsizetype i = 0; i < titles.size(); ++i)
        places.insert(titles.at(i), places.value(titles.at(i), first + static_cast<int>(i)));
    return places;
}

// Compares with the titles of the active window, not with the database, so the right window must
// be active. With 5 days it tries rows 2 to 6; with 0 days the loop does not run and the result is
// -1.
int CTimetableLoader::FindRowByTitle(const QString& dayTitle, int days)
{
    for (int row = 2; row <= days + 1; ++row) {
        if (CTimetableWindows::GetDayTitle(row) == dayTitle)
            return row;
    }
    return -1;
}

int CTimetableLoader::FindColumnByTitle(const QString& periodTitle, int periods)
{
    for (int column = 1; column <= periods; ++column) {
        if (CTimetableWindows::GetPeriodTitle(column) == periodTitle)
            return column;
    }
    return -1;
}

// An empty result can also be a stored empty name; what sets a failure apart is the message shown
// to the user.
QString CTimetableLoader::GetFirstName(const QString& statement)
{
    try {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
        return rs.GetString(QStringLiteral("Name"));   // raises when there is no row
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return {};
}
