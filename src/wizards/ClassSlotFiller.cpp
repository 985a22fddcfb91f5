#include "wizards/ClassSlotFiller.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "timetable/Placement.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"
#include "wizards/AutoFillRun.h"

#include <optional>

namespace {

const QString kInvalidTimetable = QStringLiteral("Invalid TimeTable...Cannot be Updated");
constexpr int kGroupByRoom = CAutoFillRun::kGroupByRoom;
constexpr int kGroupByTutor = CAutoFillRun::kGroupByTutor;

// A master table and the slot column that holds its IDs.
struct Dimension {
    const char* table;
    const char* column;
};
constexpr Dimension kSubject{"QX_TT_SUBJECT_TB", "SubjectID"};
constexpr Dimension kTutor{"QX_TT_TUTOR_TB", "TutorID"};
constexpr Dimension kRoom{"QX_TT_ROOM_TB", "RoomID"};

// The class timetable being filled and the time of the target cell.
struct ClassCell {
    int timetableId = 0;
    int classId = 0;
    QString day;
    QString period;
};

enum class Written { Yes, NoTime };

CSkedraApp& App() { return CSkedraApp::Get(); }

// The ClassID of the current timetable's own row; none when the row is missing.
std::optional<int> ClassOfCurrentTimetable()
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", App().m_nTimetableId);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ClassID"));
}

// A cell is written only into an editable class timetable window.
bool ClassWindowActive()
{
    const CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    return view && !view->m_bReportMode && view->GetViewSettings().ViewBy == QLatin1String("Class");
}

bool CurrentTimetableIsClass()
{
    return CTimetableLookups::GetTimetableViewBy(App().m_nTimetableId) == QLatin1String("Class");
}

// The ID of the row with this name; -1 when there is none or it is the placeholder row.
int IdByName(const Dimension& dimension, const QString& name)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM %s WHERE Name = '%s'", dimension.table, QuoteSqlString(name));
    if (rs.IsEOF())
        return -1;
    const int id = rs.GetInt(QStringLiteral("ID"));
    return id > 1 ? id : -1;
}

ClassCell ReadCell(int classId, int row, int column)
{
    return {App().m_nTimetableId, classId, CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column)};
}

// Any slot row of any timetable that books the item at the cell's time, other than the
// class's own row there: that is the booking being written, and a tutor or room it already
// holds (a cell filled over in overwrite mode) is no clash with itself.
bool BookedAt(const Dimension& dimension, int id, const ClassCell& cell)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s' AND ClassID <> %d",
            dimension.column, id, QuoteSqlString(cell.period), QuoteSqlString(cell.day), cell.classId);
    return !rs.IsEOF();
}

// A clash leaves code 1 for the caller.
bool Clashes(const Dimension& dimension, int id, const ClassCell& cell)
{
    if (!BookedAt(dimension, id, cell))
        return false;
    App().m_AutoFill.m_nResult = 1;
    return true;
}

int PeriodDuration(const ClassCell& cell)
{
    CAdoRecordset rs;
    rs.Open("SELECT Duration FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d AND StartTime = '%s'", cell.timetableId,
            QuoteSqlString(cell.period));
    // Every column comes from a period row; a whole number is all that is needed otherwise.
    return rs.IsEOF() ? 1 : rs.GetInt(QStringLiteral("Duration"));
}

bool ClassSlotExists(const ClassCell& cell)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'", cell.classId,
            QuoteSqlString(cell.period), QuoteSqlString(cell.day));
    return rs.GetRecordCount() > 0;
}

// Sets the item in the class's row at the cell's time as a booking, or inserts that row.
// The other ID columns of an existing row keep their values. A row at no time would be a
// booking shown nowhere, so none is inserted without both titles.
Written WriteClassSlot(const Dimension& dimension, int id, const ClassCell& cell)
{
    const int duration = PeriodDuration(cell);
    const QString day = QuoteSqlString(cell.day);
    const QString period = QuoteSqlString(cell.period);
    CAdoRecordset rs;
    if (ClassSlotExists(cell)) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET %s = %d, Duration = %d, SpecialID = 5 "
                "WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'",
                dimension.column, id, duration, cell.classId, period, day);
        return Written::Yes;
    }
    if (cell.day.isEmpty() || cell.period.isEmpty())
        return Written::NoTime;
    rs.Open("INSERT INTO QX_TT_SLOT_TB (%s, Duration, StartTime, DOW, ClassID, SpecialID) "
            "VALUES (%d, %d, '%s', '%s', %d, 5)",
            dimension.column, id, duration, period, day, cell.classId);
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
std::optional<ClassItem> PrepareItem(const Dimension& dimension, const QString& name)
{
    const std::optional<int> classId = ClassOfCurrentTimetable();
    if (!classId) {
        TimetableMessage::Show(kInvalidTimetable);
        return std::nullopt;
    }
    if (*classId <= 1 || !ClassWindowActive() || !CurrentTimetableIsClass())
        return std::nullopt;
    const int itemId = IdByName(dimension, name);
    if (itemId <= 0)
        return std::nullopt;
    return ClassItem{*classId, itemId};
}

// A cell without a subject takes any tutor; one whose subject the tutor does not teach
// leaves code 2 for the caller, and one whose subject is unknown is refused without a code.
bool MayTeachCell(int tutorId, int row, int column)
{
    const QString subject = CTimetableWindows::GetCellSecondLine(row, column);
    if (subject.isEmpty())
        return true;
    const int subjectId = IdByName(kSubject, subject);
    if (subjectId <= 0)
        return false;
    if (CPlacement::TutorTeachesSubject(subjectId, tutorId))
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
        const std::optional<int> classId = ClassOfCurrentTimetable();
        if (!classId) {
            m_strLastError = kInvalidTimetable;
            return false;
        }
        if (!ClassWindowActive() || *classId <= 1)
            return false;
        const int subjectId = IdByName(kSubject, name);
        if (subjectId <= 0)
            return false;
        if (WriteClassSlot(kSubject, subjectId, ReadCell(*classId, row, column)) != Written::Yes)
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
        const std::optional<ClassItem> tutor = PrepareItem(kTutor, name);
        if (!tutor || !MayTeachCell(tutor->itemId, row, column))
            return false;
        const ClassCell cell = ReadCell(tutor->classId, row, column);
        if (Clashes(kTutor, tutor->itemId, cell))
            return false;
        CellItem& item = App().m_CellItem;
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        // Rooms come after tutors: the room line waits for its own pass.
        item.m_strRoom = App().m_AutoFill.m_nGroupBy == kGroupByTutor ? QString()
                                                                       : CTimetableWindows::GetCellThirdLine(row, column);
        item.m_strTutor = name;
        if (WriteClassSlot(kTutor, tutor->itemId, cell) != Written::Yes) {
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
        const std::optional<ClassItem> room = PrepareItem(kRoom, name);
        if (!room)
            return false;
        const ClassCell cell = ReadCell(room->classId, row, column);
        if (Clashes(kRoom, room->itemId, cell))
            return false;
        CellItem& item = App().m_CellItem;
        // Tutors come after rooms: the tutor line waits for its own pass.
        item.m_strTutor = App().m_AutoFill.m_nGroupBy == kGroupByRoom ? QString()
                                                                       : CTimetableWindows::GetCellFirstLine(row, column);
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        item.m_strRoom = name;
        if (WriteClassSlot(kRoom, room->itemId, cell) != Written::Yes)
            return false;
        ShowInCell(row, column);
        return true;
    });
}
