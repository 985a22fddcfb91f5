/*
 * Opens class 1A's window, writes slot rows straight into the database and sends key presses, so
 * that the auto-fill tests can prepare a timetable and read back what it shows. The wizard fixture
 * builds on this: its set-up opens the class window first, then OpenSheet shows the wizard and
 * Next and Back move through its pages. Rows stored after a window is open are not put into its
 * grid here, so a test stores them first.
 */
#include "wizards/AutoFillWorld.h"

#include "data/SqlText.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"
#include "wizards/AutofillWizardSheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

using namespace timetable_test;

CSkedraView* AutoFillWorld::OpenClass()
{
    view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    return view;
}

QString AutoFillWorld::Cell(int row, int column) const
{
    const CSkedraView* active = CTimetableWindows::GetActiveTimetableView();
    return active ? active->Grid()->GetItemText(row, column) : QString();
}

void AutoFillWorld::Store(int classId, int tutorId, int roomId, int subjectId, int period, int day, int specialId)
{
    // The two quoted texts go in through one arg call, so a percent sign in the period could not
    // be taken for the day's marker.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, RoomID, SubjectID, StartTime, DOW, Duration, "
                           "SpecialID) VALUES (%1, %2, %3, %4, '%5', '%6', 45, %7)")
                .arg(classId)
                .arg(tutorId)
                .arg(roomId)
                .arg(subjectId)
                .arg(QuoteSqlString(kPeriods.at(period)), QuoteSqlString(kDays.at(day)))
                .arg(specialId));
}

void AutoFillWorld::Press(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void AutofillWizardWorld::SetUp()
{
    AutoFillWorld::SetUp();
    ASSERT_NE(OpenClass(), nullptr);
}

void AutofillWizardWorld::TearDown()
{
    // The sheet is destroyed while the application and the windows it works over still exist.
    sheet.reset();
    AutoFillWorld::TearDown();
}

void AutofillWizardWorld::OpenSheet()
{
    sheet = std::make_unique<CAutofillWizardSheet>();
    sheet->show();
}

// A failed assertion leaves this helper but not the test that called it.
void AutofillWizardWorld::Next() { ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Next)); }

void AutofillWizardWorld::Back() { ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Back)); }

void AutofillWizardWorld::Toggle(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The space bar acts on the current item, so the entry has to be made current first.
    list->setCurrentItem(found.first());
    Press(list, Qt::Key_Space);
}

QStringList AutofillWizardWorld::Entries(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList AutofillWizardWorld::Checked(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            texts << list->item(row)->text();
    }
    return texts;
}
