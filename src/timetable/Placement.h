#pragma once
// Puts one named item into one cell of the current timetable, refusing every clash: the
// item already booked at that day and period in any timetable, a tutor who does not teach
// the cell's subject, a kind the routine does not serve. A refusal by code leaves 1 or 2 in
// the application's m_AutoFill.m_nResult; the caller shows the message.
#include <QString>

class CPlacement {
public:
    static bool PlaceClass(const QString& name, int row, int column);
    static bool PlaceTutor(const QString& name, int row, int column);
    // PlaceTutor with the taught test made against this subject (the cell's own when
    // empty): a paste places the tutor of a cell before the subject that comes with it.
    static bool PlaceTutorTeaching(const QString& name, const QString& taughtSubject, int row, int column);
    static bool PlaceRoom(const QString& name, int row, int column);
    static bool PlaceSubject(const QString& name, int row, int column);
    static bool TutorTeachesSubject(int subjectId, int tutorId);
};
