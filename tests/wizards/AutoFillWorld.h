#pragma once
// The timetable tests' college (class 1A's timetable of two days and three periods; Smith
// teaches Maths, Jones Art; rooms R1 and R2) with the helpers the auto-fill tests share.
#include "timetable/TimetableWorld.h"

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

class AutoFillWorld : public timetable_test::TimetableWorld {
protected:
    // Class 1A's window, active and current.
    CSkedraView* OpenClass();
    // The text of a cell of the active timetable window.
    QString Cell(int row, int column) const;
    // A slot row stored for an owner: "Class", "Tutor" or "Room" IDs as given, at the
    // period and day of the college's titles.
    void Store(int classId, int tutorId, int roomId, int subjectId, int period, int day, int specialId = 5);
    // The slot row of class 1A at a period and day, as TimetableWorld::SlotAt gives it.
    QString ClassSlot(int period, int day) { return SlotAt("ClassID", class1A, timetable_test::kPeriods[period], timetable_test::kDays[day]); }

    // A key pressed and released on a widget, as the user types it.
    static void Press(QWidget* widget, Qt::Key key);

    CSkedraView* view = nullptr;
};

class CAutofillWizardSheet;
class QListWidget;

// The auto-fill wizard shown over class 1A's window, driven through its buttons.
class AutofillWizardWorld : public AutoFillWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    void OpenSheet();
    void Next();
    void Back();
    // Checks or unchecks an entry of a check list with the space bar.
    static void Toggle(QListWidget* list, const QString& text);
    static QStringList Entries(const QListWidget* list);
    static QStringList Checked(const QListWidget* list);

    std::unique_ptr<CAutofillWizardSheet> sheet;
};
