#pragma once
// What the item bar does when a name is chosen from one of its lists: the refusals, the
// call of the section's placement routine, the report of its result code and the offer
// to record a subject for the tutor of the position. No widget of its own.
#include "timetable/ItemBarSection.h"

#include <QString>

class QObject;

class CItemBarPlacement {
public:
    explicit CItemBarPlacement(QObject* owner) : m_owner(owner) {}

    // Places `name` into the focus cell of the active timetable and reports the result.
    void Place(ItemBarSection section, const QString& name);
    // Records that the tutor of the focus cell teaches the subject, then places it.
    bool AllotSubjectToTutor(const QString& subject);
    // The tutor of the position: the owner of a tutor timetable, else the cell's first line.
    QString GetTutorAtPosition(int row, int column);

    // The kind of the current timetable: its view's kind where there is an active view,
    // else the kind its row gives; empty when it has none.
    static QString ActiveTimetableKind();
    // Hands the keyboard focus on from the bar's last control.
    static void FocusActiveGrid();

private:
    void Report(ItemBarSection section, const QString& name);

    QObject* m_owner;   // owns the message boxes
};
