#include "timetable/DepartmentTimetable.h"

#include "app/DatabaseFileWaitCursor.h"
#include "app/SkedraApp.h"
#include "controls/grid/GridCtrl.h"
#include "data/DbError.h"
#include "model/ReportStore.h"
#include "model/SlotStore.h"
#include "model/TimetableStore.h"
#include "timetable/CellText.h"
#include "timetable/NameCache.h"
#include "timetable/ReportWindow.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"

#include <QList>
#include <QPointer>

namespace {

const QString kNothingToShow = QStringLiteral("No Tutor Time Table to Display");
const QString kNoLayout =
    QStringLiteral("The chosen tutors have lessons, but none of them has a timetable of their own to lay them out on");
const QString kDepartmentKind = QStringLiteral("Department");

// The bookings of every chosen tutor, in order, and the timetable whose titles lay them out.
struct Collected {
    QList<SlotRow> bookings;
    int layoutTimetableId = 0;
};

Collected CollectBookings(const QStringList& tutors)
{
    CAdoConnection& db = CSkedraApp::Get().m_Connection;
    const SlotStore slotStore(db);
    const CTimetableStore timetables(db);
    Collected collected;
    // A chosen tutor's own timetable without bookings still lays out the others' lessons.
    int anyTimetableId = 0;
    for (const int tutorId : CReportStore(db).TutorIdsOfNames(tutors)) {
        if (tutorId == 0)
            continue;
        const QList<SlotRow> bookings = slotStore.OwnerBookings(TimetableKind::Tutor, tutorId);
        collected.bookings += bookings;
        if (collected.layoutTimetableId != 0)
            continue;   // laid out already: the others' own timetables are not needed
        const int own = timetables.TimetableOfOwner(TimetableKindText(TimetableKind::Tutor), tutorId).value_or(0);
        if (!bookings.isEmpty())
            collected.layoutTimetableId = own;
        if (anyTimetableId == 0)
            anyTimetableId = own;
    }
    if (collected.layoutTimetableId == 0)
        collected.layoutTimetableId = anyTimetableId;
    return collected;
}

bool IsMark(const SlotRow& slot) { return slot.specialId >= 2 && slot.specialId <= 4; }

// A break, lunch or unavailable mark of a tutor's own timetable: the tutor and the mark.
QString MarkLine(const SlotRow& slot, CNameCache& names)
{
    return names.Name(NameTable::Tutor, slot.tutorId) + QLatin1Char(',') + names.Name(NameTable::Special, slot.specialId);
}

CellItem ItemOfBooking(const SlotRow& slot, CNameCache& names)
{
    CellItem item;
    if (slot.classId == 1)
        return item;   // not a class's booking: an empty line
    item.m_strRoom = names.Name(NameTable::Room, slot.roomId);
    item.m_strClass = names.Name(NameTable::Class, slot.classId);
    item.m_strSubject = names.Name(NameTable::Subject, slot.subjectId);
    item.m_strTutor = names.Name(NameTable::Tutor, slot.tutorId);
    item.m_nKind = slot.specialId;
    return item;
}

// Keeps what the cell already shows, so two bookings at the same day and time stand one below the
// other. The first line gets no leading line break.
void AppendLine(CGridCtrl& grid, int row, int column, const QString& line)
{
    const QString old = grid.GetItemText(row, column);
    ReportWindow::SetWrappedText(grid, row, column, old.isEmpty() ? line : old + QLatin1Char('\n') + line);
}

TimetableViewSettings DepartmentSettings(const QString& department, int tutorId)
{
    TimetableViewSettings settings;
    settings.ViewBy = TimetableKindText(TimetableKind::Tutor);
    settings.Name = department;
    settings.TutorId = tutorId;
    return settings;
}

}  // namespace

CDepartmentTimetable::Outcome CDepartmentTimetable::OpenDepartmentTimetable(const DepartmentReportRequest& request)
{
    // A QPointer turns null when its widget is destroyed, so the handler below can tell whether
    // there is still a window to close.
    QPointer<CSkedraView> view;
    try {
        if (!CTimetableWindows::CreateTimetableWindow())
            return Outcome::Failed;
        view = CTimetableWindows::GetActiveTimetableView();
        if (!view)
            return Outcome::Failed;
        const QString refusal = ShowDepartmentTimetable(*view, request);
        // Empty text means no refusal, not that the grid was filled: it also comes back when
        // another window came forward instead.
        if (refusal.isEmpty())
            return Outcome::Built;
        ReportWindow::Close(*view);
        TimetableMessage::Show(refusal);
        return Outcome::Refused;
    } catch (...) {
        // A window the failure left unfinished would pass for a timetable.
        if (view && !view->m_bReportMode)
            ReportWindow::Close(*view);
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    return Outcome::Failed;
}

QString CDepartmentTimetable::ShowDepartmentTimetable(CSkedraView& view, const DepartmentReportRequest& request)
{
    const CDatabaseFileWaitCursor wait;   // every tutor's bookings may take a while
    const Collected collected = CollectBookings(request.m_arrTutors);
    if (collected.bookings.isEmpty())
        return kNothingToShow;
    if (collected.layoutTimetableId == 0)
        return kNoLayout;
    TimetableTitles titles;
    titles.m_strViewBy = kDepartmentKind;
    titles.m_strName = request.m_strDepartment;
    if (!CTimetableLoader::LoadTimetableTitles(collected.layoutTimetableId, titles)) {
        // Its placeholder cells would read as a timetable: the window goes.
        ReportWindow::Close(view);
        return {};
    }
    // Built afresh each time it is asked for: a window built before shows the bookings of then.
    CTimetableWindows::CloseWindowsTitled(CellText::WindowTitle(kDepartmentKind, request.m_strDepartment), &view);
    if (!CTimetableWindows::OpenTimetableWindow(titles))
        return {};
    view.SetViewSettings(DepartmentSettings(request.m_strDepartment, collected.bookings.constFirst().tutorId));
    const QHash<QString, int> rows = CTimetableLoader::PlacesOfTitles(titles.m_arrDayTitles, 2);
    const QHash<QString, int> columns = CTimetableLoader::PlacesOfTitles(titles.m_arrPeriodTitles, 1);
    CGridCtrl& grid = *view.Grid();
    CNameCache names;
    names.Preload(collected.bookings);
    for (const SlotRow& slot : collected.bookings) {
        const int row = rows.value(slot.day, -1);
        const int column = columns.value(slot.period, -1);
        if (row < 0 || column < 0)
            continue;   // a time the layout timetable does not have
        AppendLine(grid, row, column, IsMark(slot) ? MarkLine(slot, names) : CellLine(ItemOfBooking(slot, names)));
    }
    // Sized once at the end rather than after every line: a large department has thousands.
    grid.AutoSize();
    ReportWindow::Mark(view);
    return {};
}

QString CDepartmentTimetable::CellLine(const CellItem& item)
{
    // Joined, not formatted: a name may hold anything, "%1" included.
    const QLatin1Char comma(',');
    // The order is fixed and empty names keep their commas, so an item with no room reads
    // "tutor,class,,subject". The item's m_nKind does not appear in the line.
    return item.m_strTutor + comma + item.m_strClass + comma + item.m_strRoom + comma + item.m_strSubject;
}

// Does nothing when no timetable view or grid is active. The grid is sized after this single line,
// unlike the bulk build in ShowDepartmentTimetable. Database errors are shown here; other
// exceptions pass on to the caller.
void CDepartmentTimetable::AppendCellRecord(int row, int column, const CellItem& item)
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view || !view->Grid())
        return;
    try {
        AppendLine(*view->Grid(), row, column, CellLine(item));
        view->Grid()->AutoSize();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    }
}
