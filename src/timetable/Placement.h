#pragma once
// Puts one named item into one cell of the current timetable, refusing every clash: the
// item already booked at that day and period in any timetable, a tutor who does not teach
// the cell's subject, a kind the routine does not serve. The window edge of PlacementRules:
// it takes the timetable and the cell from the active window, and leaves what the rule
// decided in the application's m_CellItem and m_AutoFill.m_nResult (1 or 2 for a refusal by
// code, whose message the caller shows).
#include <QString>

class CPlacement {
public:
    // Puts the class into the cell; in a tutor's or room's window a lesson of another class
    // there becomes this class's (what Replace is asked to do).
    static bool PlaceClass(const QString& name, int row, int column);
    // PlaceClass for a class placed by hand (the item bar, a paste): a cell of a tutor's or
    // room's window that holds another class's lesson is refused, naming that class, so no
    // class loses a lesson it was not asked to.
    static bool PlaceClassKeepingLessons(const QString& name, int row, int column);
    static bool PlaceTutor(const QString& name, int row, int column);
    // PlaceTutor with the taught test made against this subject (the cell's own when
    // empty): a paste places the tutor of a cell before the subject that comes with it.
    static bool PlaceTutorTeaching(const QString& name, const QString& taughtSubject, int row, int column);
    static bool PlaceRoom(const QString& name, int row, int column);
    static bool PlaceSubject(const QString& name, int row, int column);
    // The last placement ended on a database error, which it has already shown.
    static bool FailedInDatabase();

private:
    static bool PlaceClassIn(const QString& name, int row, int column, bool keepLessons);
};
