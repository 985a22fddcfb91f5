/*
 * Runs a placement from the active window to the stores and back: the public methods check the
 * current timetable, PlaceWith reads the cell and runs the matching PlacementRules function, and
 * Apply publishes the outcome. Guarded wraps each of these bodies, resets the database-failure
 * flag and turns exceptions into false. Besides the returned bool, results travel through the
 * application's m_CellItem and m_AutoFill.m_nResult. The result code is written only when it is
 * not zero, so a caller that reads it must zero it beforehand.
 */
#include "timetable/Placement.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/MasterStore.h"
#include "model/PlacementRules.h"
#include "model/SlotStore.h"
#include "model/TutorSubjects.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"

namespace {

const QString kInvalidTimetable = QStringLiteral("Invalid TimeTable...Cannot be Updated");
const QString kOwnerMissing = QStringLiteral("Error while retrieving ID from TimeTable");

// Chooses how a database error is shown: the class routines use SystemMessage, the tutor, room and
// subject routines Description.
enum class DbReport { SystemMessage, Description };

// The last placement ended on a database error (already reported).
bool g_databaseFailed = false;

CAdoConnection& Db() { return *CAdoRecordset::DefaultConnection(); }

int& ResultCode() { return CSkedraApp::Get().m_AutoFill.m_nResult; }

void Report(const CDbError& e, DbReport how)
{
    if (how == DbReport::SystemMessage)
        CSkedraApp::Get().ShowDbMessage(e);
    else
        CSkedraApp::Get().ShowDbDescription(e);
}

// Runs a routine's body; a database error is reported the routine's way, any other
// failure ends it silently.
template <typename Body>
bool Guarded(DbReport how, Body&& body)
{
    // Reset at the start of each guarded run, so the flag speaks of the latest placement and not
    // of an earlier one.
    g_databaseFailed = false;
    try {
        return body();
    } catch (const CDbError& e) {
        g_databaseFailed = true;
        Report(e, how);
    } catch (...) {
    }
    return false;
}

// The current timetable as the rules name it; none when its row is gone or its kind has
// no owner.
std::optional<TimetableRef> CurrentRef(bool& rowExists)
{
    // rowExists tells the two empty results apart: false means the row is gone, true means the row
    // is there but its kind has no owner. TimetableForItem chooses its message by this.
    const std::optional<StoredTimetable> row = CTimetableLookups::Row(CSkedraApp::Get().m_nTimetableId);
    rowExists = row.has_value();
    return row ? CTimetableLookups::RefOf(*row) : std::nullopt;
}

// The cell as the active window shows it; reading its lines moves the focus there, where
// the placed item is then shown.
PlacementCell ReadCell(int row, int column)
{
    // Braced initialisers are evaluated left to right, so both titles are read before the first
    // cell line moves the focus.
    return {CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column),
            CTimetableWindows::GetCellFirstLine(row, column), CTimetableWindows::GetCellSecondLine(row, column),
            CTimetableWindows::GetCellThirdLine(row, column)};
}

void SetItem(const PlacedItem& placed)
{
    CellItem& item = CSkedraApp::Get().m_CellItem;
    // A field the rule left unset keeps its old value: a result that holds only a room changes
    // m_strRoom and leaves tutor, subject and class as they were.
    if (placed.tutor)
        item.m_strTutor = *placed.tutor;
    if (placed.subject)
        item.m_strSubject = *placed.subject;
    if (placed.room)
        item.m_strRoom = *placed.room;
    if (placed.className)
        item.m_strClass = *placed.className;
}

// Leaves what the rule decided where the windows read it: the cell item, the result code,
// the message, the stored booking shown in every window that shows it.
bool Apply(const PlacementResult& result, const PlacementCell& cell, DbReport how)
{
    // Done before the error and refusal checks, so the names the rule filled in are published even
    // when nothing was placed.
    SetItem(result.item);
    // A rule can hand back a database error in its result instead of throwing it. It gets the same
    // treatment as one caught in Guarded: flag, report, false.
    if (result.dbError) {
        g_databaseFailed = true;
        Report(*result.dbError, how);
        return false;
    }
    if (result.code != 0)
        ResultCode() = result.code;
    // With messageOnlyWithoutCode set, the text is held back while a code stands, since the caller
    // shows a message for the code. For example, code 2 shows nothing here, while code 0 with a
    // cleared field shows the text. The test reads the shared field, so a code left there earlier
    // holds the text back too.
    if (!result.message.isEmpty() && !(result.messageOnlyWithoutCode && ResultCode() != 0))
        TimetableMessage::Show(result.message);
    // A refusal ends here, so the windows are refreshed only once the rule reports the item as
    // placed.
    if (!result.placed)
        return false;
    CTimetableRefresh::SlotsChangedAt(cell.day, cell.period);
    CSkedraApp::Get().m_CellItem.m_nKind = 5;
    CSlotWriter::ShowCellItem();
    return true;
}

// Runs the rule on the current timetable's stores and applies its result.
template <typename Rule>
bool PlaceWith(int row, int column, DbReport how, Rule&& rule)
{
    // The stores live only for this call, so a rule must not keep the references it is given. The
    // cell is read once and serves both the rule and the refresh in Apply.
    SlotStore slotStore(Db());
    MasterStore master(Db());
    const PlacementCell cell = ReadCell(row, column);
    return Apply(rule(slotStore, master, cell), cell, how);
}

// The timetable a tutor or room goes into: an editable window whose timetable row exists
// and has an owner column; none refuses.
std::optional<TimetableRef> TimetableForItem(const CTimetableWrite& write)
{
    // Neither a window that is not editable nor a kind without an owner brings up a message in
    // this function; only a missing row does.
    if (!write.IsEditable())
        return std::nullopt;
    bool rowExists = false;
    std::optional<TimetableRef> tt = CurrentRef(rowExists);
    if (!rowExists)
        TimetableMessage::Show(kInvalidTimetable);
    return tt;
}

}  // namespace

bool CPlacement::PlaceClass(const QString& name, int row, int column)
{
    return PlaceClassIn(name, row, column, false);
}

bool CPlacement::PlaceClassKeepingLessons(const QString& name, int row, int column)
{
    return PlaceClassIn(name, row, column, true);
}

// Shared body of the two class entry points. The checks are the same for both, and keepLessons
// only selects the rule that runs at the end.
bool CPlacement::PlaceClassIn(const QString& name, int row, int column, bool keepLessons)
{
    return Guarded(DbReport::SystemMessage, [&] {
        const CTimetableWrite write;
        if (!write.IsEditable())
            return false;
        // ID 0 is turned away with its own message before any row is looked up.
        if (CSkedraApp::Get().m_nTimetableId == 0) {
            TimetableMessage::Show(kInvalidTimetable);
            return false;
        }
        bool rowExists = false;
        const std::optional<TimetableRef> tt = CurrentRef(rowExists);
        // Covers a missing row as well as a kind without an owner, which is why rowExists is not
        // consulted here.
        if (!tt) {
            TimetableMessage::Show(kOwnerMissing);
            return false;
        }
        // Capturing by reference holds because PlaceWith runs the rule before it returns, while tt
        // and name still exist.
        return PlaceWith(row, column, DbReport::SystemMessage, [&](SlotStore& slotStore, MasterStore& master,
                                                                  const PlacementCell& cell) {
            return keepLessons ? PlacementRules::PlaceClassKeepingLessons(slotStore, master, *tt, cell, name)
                               : PlacementRules::PlaceClass(slotStore, master, *tt, cell, name);
        });
    });
}

bool CPlacement::PlaceTutor(const QString& name, int row, int column)
{
    return PlaceTutorTeaching(name, QString(), row, column);
}

bool CPlacement::PlaceTutorTeaching(const QString& name, const QString& taughtSubject, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        const CTimetableWrite write;
        const std::optional<TimetableRef> tt = TimetableForItem(write);
        if (!tt)
            return false;
        return PlaceWith(row, column, DbReport::Description, [&](SlotStore& slotStore, MasterStore& master,
                                                                const PlacementCell& cell) {
            // Both names go to the rule as given; an empty taughtSubject, as PlaceTutor passes,
            // selects the test against the cell's own subject.
            return PlacementRules::PlaceTutorTeaching(slotStore, master, *tt, cell, name, taughtSubject);
        });
    });
}

bool CPlacement::PlaceRoom(const QString& name, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        const CTimetableWrite write;
        const std::optional<TimetableRef> tt = TimetableForItem(write);
        if (!tt)
            return false;
        return PlaceWith(row, column, DbReport::Description, [&](SlotStore& slotStore, MasterStore& master,
                                                                const PlacementCell& cell) {
            return PlacementRules::PlaceRoom(slotStore, master, *tt, cell, name);
        });
    });
}

bool CPlacement::PlaceSubject(const QString& name, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        const CTimetableWrite write;
        // The gate here is CheckTimetable, where the other routines ask IsEditable. A missing
        // timetable reference then ends the call without a message from this routine.
        if (!write.CheckTimetable())
            return false;
        bool rowExists = false;
        const std::optional<TimetableRef> tt = CurrentRef(rowExists);
        if (!tt)
            return false;
        return PlaceWith(row, column, DbReport::Description, [&](SlotStore& slotStore, MasterStore& master,
                                                                const PlacementCell& cell) {
            return PlacementRules::PlaceSubject(slotStore, master, *tt, cell, name);
        });
    });
}

bool CPlacement::FailedInDatabase()
{
    // True for an error the rule returned in its result as well as for one that was thrown. The
    // value stands until the next placement starts, so it has to be read before another one runs.
    return g_databaseFailed;
}

