#include "wizards/ClassSlotFiller.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/AutoFillStore.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "wizards/AutoFillLookups.h"
#include "wizards/AutoFillRun.h"

#include <optional>

namespace {

using namespace SlotDimensions;

const QString kInvalidTimetable = QStringLiteral("Invalid TimeTable...Cannot be Updated");
constexpr int kGroupByRoom = CAutoFillRun::kGroupByRoom;
constexpr int kGroupByTutor = CAutoFillRun::kGroupByTutor;
constexpr int kPlaceholderId = 1;

// The class timetable being filled and the time of the target cell.
struct ClassCell {
    int timetableId = 0;
    int classId = 0;
    QString day;
    QString period;
};

enum class Written { Yes, NoTime };

CSkedraApp& App() { return CSkedraApp::Get(); }

// A cell is written only into an editable class timetable window.
bool ClassWindowActive()
{
    const CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    return view && !view->m_bReportMode && view->GetViewSettings().ViewBy == QLatin1String("Class");
}

ClassCell ReadCell(int classId, int row, int column)
{
    return {App().m_nTimetableId, classId, CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column)};
}

// A clash leaves code 1 for the caller.
bool Clashes(CAutoFillLookups& lookups, const SlotDimension& dimension, int id, const ClassCell& cell)
{
    if (!lookups.BookedAt(dimension, id, cell.classId, cell.day, cell.period))
        return false;
    App().m_AutoFill.m_nResult = 1;
    return true;
}

// Sets the values in the class's row at the cell's time as a booking, or inserts that row.
// The other ID columns of an existing row keep their values. A row at no time would be a
// booking shown nowhere, so none is inserted without both titles.
Written WriteClassSlot(CAutoFillLookups& lookups, const QList<SlotAssignment>& values, const ClassCell& cell)
{
    const int duration = lookups.PeriodDuration(cell.timetableId, cell.period);
    const AutoFillStore store(App().m_Connection);
    const ClassTime time{cell.classId, cell.day, cell.period};
    if (lookups.ClassSlotExists(cell.classId, cell.day, cell.period)) {
        store.UpdateBooking(time, values, duration);
        CTimetableRefresh::SlotsChangedAt(cell.day, cell.period);
        return Written::Yes;
    }
    if (cell.day.isEmpty() || cell.period.isEmpty())
        return Written::NoTime;
    store.InsertBooking(time, values, duration);
    lookups.ClassSlotInserted(cell.classId, cell.day, cell.period);
    CTimetableRefresh::SlotsChangedAt(cell.day, cell.period);
    return Written::Yes;
}

// The application's cell item, as a booking, into the target cell.
void ShowInCell(int row, int column)
{
    if (CSkedraView* view = CTimetableWindows::GetActiveTimetableView(); view && view->Grid())
        view->Grid()->SetFocusCell(row, column);
    App().m_CellItem.m_nKind = 5;
    CSlotWriter::ShowCellItem();
}

// The class and the item a tutor or room writer works with.
struct ClassItem {
    int classId = 0;
    int itemId = 0;
};

// The first steps of the tutor and room writers: the current timetable's row (its absence
// is told), an active class window and a real class (the placeholder class would collect
// bookings that belong to no one), then the item's ID.
std::optional<ClassItem> PrepareItem(CAutoFillLookups& lookups, const SlotDimension& dimension, const QString& name)
{
    const std::optional<int> classId = lookups.ClassOfCurrentTimetable();
    if (!classId) {
        TimetableMessage::Show(kInvalidTimetable);
        return std::nullopt;
    }
    if (*classId <= 1 || !ClassWindowActive() || !lookups.CurrentTimetableIsClass())
        return std::nullopt;
    const int itemId = lookups.IdByName(dimension, name);
    if (itemId <= 0)
        return std::nullopt;
    return ClassItem{*classId, itemId};
}

// A cell without a subject takes any tutor; one whose subject the tutor does not teach
// leaves code 2 for the caller, and one whose subject is unknown is refused without a code.
bool MayTeachCell(CAutoFillLookups& lookups, int tutorId, int row, int column)
{
    const QString subject = CTimetableWindows::GetCellSecondLine(row, column);
    if (subject.isEmpty())
        return true;
    const int subjectId = lookups.IdByName(kSubject, subject);
    if (subjectId <= 0)
        return false;
    if (lookups.TutorTeachesSubject(subjectId, tutorId))
        return true;
    App().m_AutoFill.m_nResult = 2;
    return false;
}

// Runs a tutor or room writer: a database error shows its description, any other failure
// ends the writer silently. Nothing already written is undone.
template <typename Body>
bool Reported(Body&& body)
{
    try {
        return body();
    } catch (const CDbError& e) {
        App().ShowDbDescription(e);
    } catch (...) {
    }
    return false;
}

}  // namespace

bool CClassSlotFiller::FillSubject(const QString& name, int row, int column)
{
    try {
        CAutoFillLookups own;
        CAutoFillLookups& lookups = m_pLookups ? *m_pLookups : own;
        const std::optional<int> classId = lookups.ClassOfCurrentTimetable();
        if (!classId) {
            m_strLastError = kInvalidTimetable;
            return false;
        }
        if (!ClassWindowActive() || *classId <= 1)
            return false;
        const int subjectId = lookups.IdByName(kSubject, name);
        if (subjectId <= 0)
            return false;
        // The cell shows blank tutor and room lines until the later passes fill them: an
        // overwritten booking's tutor and room must not stay stored, booked and unseen.
        const QList<SlotAssignment> values{
            {SlotColumn::Subject, subjectId}, {SlotColumn::Tutor, kPlaceholderId}, {SlotColumn::Room, kPlaceholderId}};
        if (WriteClassSlot(lookups, values, ReadCell(*classId, row, column)) != Written::Yes)
            return false;
        CellItem& item = App().m_CellItem;
        item.m_strSubject = name;
        item.m_strTutor.clear();
        item.m_strRoom.clear();
        ShowInCell(row, column);
        return true;
    } catch (const CDbError& e) {
        m_strLastError = e.Description();
    } catch (...) {
        m_strLastError = QStringLiteral("Unknown Error");
    }
    return false;
}

bool CClassSlotFiller::FillTutor(const QString& name, int row, int column)
{
    return Reported([&] {
        CAutoFillLookups own;
        CAutoFillLookups& lookups = m_pLookups ? *m_pLookups : own;
        const std::optional<ClassItem> tutor = PrepareItem(lookups, kTutor, name);
        if (!tutor || !MayTeachCell(lookups, tutor->itemId, row, column))
            return false;
        const ClassCell cell = ReadCell(tutor->classId, row, column);
        if (Clashes(lookups, kTutor, tutor->itemId, cell))
            return false;
        CellItem& item = App().m_CellItem;
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        // Rooms come after tutors: the room line waits for its own pass, and a room it
        // does not show is not stored either.
        const bool roomWaits = App().m_AutoFill.m_nGroupBy == kGroupByTutor;
        item.m_strRoom = roomWaits ? QString() : CTimetableWindows::GetCellThirdLine(row, column);
        item.m_strTutor = name;
        QList<SlotAssignment> values{{SlotColumn::Tutor, tutor->itemId}};
        if (roomWaits)
            values.append({SlotColumn::Room, kPlaceholderId});
        if (WriteClassSlot(lookups, values, cell) != Written::Yes) {
            TimetableMessage::Show(QStringLiteral("Please Select a Position"));
            return false;
        }
        ShowInCell(row, column);
        return true;
    });
}

bool CClassSlotFiller::FillRoom(const QString& name, int row, int column)
{
    return Reported([&] {
        CAutoFillLookups own;
        CAutoFillLookups& lookups = m_pLookups ? *m_pLookups : own;
        const std::optional<ClassItem> room = PrepareItem(lookups, kRoom, name);
        if (!room)
            return false;
        const ClassCell cell = ReadCell(room->classId, row, column);
        if (Clashes(lookups, kRoom, room->itemId, cell))
            return false;
        CellItem& item = App().m_CellItem;
        // Tutors come after rooms: the tutor line waits for its own pass, and a tutor it
        // does not show is not stored either.
        const bool tutorWaits = App().m_AutoFill.m_nGroupBy == kGroupByRoom;
        item.m_strTutor = tutorWaits ? QString() : CTimetableWindows::GetCellFirstLine(row, column);
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        item.m_strRoom = name;
        QList<SlotAssignment> values{{SlotColumn::Room, room->itemId}};
        if (tutorWaits)
            values.append({SlotColumn::Tutor, kPlaceholderId});
        if (WriteClassSlot(lookups, values, cell) != Written::Yes)
            return false;
        ShowInCell(row, column);
        return true;
    });
}
