// The Custom Days and Custom Hours dialogs: what they store, and what they refuse.
#include "wizards/WizardWorld.h"

#include "controls/widgets/TimePicker.h"
#include "controls/widgets/WidgetEvents.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/CustomHoursDlg.h"
#include "wizards/PeriodDuration.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Drives the two custom-group dialogs through their controls and handlers, then compares three
// things: the list on screen, the recorded messages and the rows in the template tables. The Add
// helpers fill the input box and call the dialog's own handler, so an entry passes the same checks
// as one added by the user. The database and the message recorder belong to the fixture and are
// shared by the dialogs of one test. That is why the recorder is cleared just before a step whose
// messages are compared.
class CustomGroups : public WizardWorld {
protected:
    // Reads from the top row down, so comparing the result checks the order as well as the
    // content.
    QStringList Entries(const QListWidget* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The text goes into the combo's edit field rather than its selection, so a day outside the
    // offered labels, such as "Thursday", can be added too. A refused day does not stop the loop;
    // it shows up in the recorded messages.
    void AddDays(CCustomDaysDlg& dlg, const QStringList& days)
    {
        for (const QString& day : days) {
            dlg.m_comboDay->setEditText(day);
            dlg.OnAddDay();
        }
    }
    // setTime bypasses the typing of text into the picker;
    // TimesTypedAsShownAreTheTimesListedAndStored covers that way in.
    void AddTimes(CCustomHoursDlg& dlg, const QList<QTime>& times)
    {
        for (const QTime& time : times) {
            dlg.m_pickerHour->setTime(time);
            dlg.OnAddHour();
        }
    }
};

TEST_F(CustomGroups, DayLabelsAreTheFortyNineOfTheList)
{
    const QStringList labels = CCustomDaysDlg::DayLabels();
    ASSERT_EQ(labels.size(), 49);
    EXPECT_EQ(labels.first(), "WK 1 Sun");
    EXPECT_EQ(labels.last(), "WK 7 Sat");
    // The labels run seven to a week from Sunday: index 8 is week 8 / 7 + 1 = 2 and day 8 % 7 = 1,
    // Monday.
    EXPECT_EQ(labels.at(8), "WK 2 Mon");
    // contains() compares whole strings, so these four must keep both blanks. Tidying the spacing
    // in the label list would fail here.
    for (const char* twoBlanks : {"WK 2  Fri", "WK 2  Sat", "WK 3  Sat", "WK 4  Thu"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(twoBlanks))) << twoBlanks;
    CCustomDaysDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Custom Days");
    EXPECT_EQ(dlg.m_comboDay->count(), 49);
    EXPECT_EQ(dlg.m_comboDay->currentText(), "WK 1 Sun");
}

TEST_F(CustomGroups, DayGroupStoresItsDaysInTheOrderAdded)
{
    CCustomDaysDlg dlg;
    dlg.show();
    AddDays(dlg, {"WK 1 Mon", "WK 1 Tue", "Thursday"});
    // The apostrophe would end an SQL literal if it went in undoubled, and the percent sign must
    // survive any formatting of the statement.
    dlg.m_editTitle->setText(QStringLiteral("Mike's 100% week"));
    dlg.accept();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strGroupTitle, "Mike's 100% week");
    const int id = db.Scalar(QStringLiteral("Select ID from QX_TT_DOW_TEMPLATE_TB where Name = 'Mike''s 100% week'")).toInt();
    EXPECT_EQ(dlg.m_nNewGroupId, id);
    const QString items = QStringLiteral("Select * from QX_TT_DOW_TEMPLATE_ITEM_TB where DOWTemplateID = %1").arg(id);
    // Neither query asks for an order, so names and positions are read in the same row order and
    // belong together by index: "Thursday", added last, goes with position 3.
    EXPECT_EQ(Column(items, "Name"), QStringList({"WK 1 Mon", "WK 1 Tue", "Thursday"}));
    EXPECT_EQ(Column(items, "Pos"), QStringList({"1", "2", "3"}));
}

TEST_F(CustomGroups, DayDialogRefusesWithItsMessagesAndStaysOpen)
{
    // This group is both the taken title and the baseline: a count of 1 after a case means the
    // refused dialog added nothing. Its spelling differs from "o'hara" in case, so titles have to
    // be compared without case.
    AddDayGroup(QStringLiteral("O'Hara"), {"Mon"});
    struct Case { const char* name; QString title; QStringList days; QString message; bool titleCleared; };
    const Case cases[] = {
        {"no title", "", {"WK 1 Mon"}, "Enter Title", false},
        {"no days", "Week", {}, "Select the Days to be Included in the Group", false},
        {"title taken", "o'hara", {"WK 1 Mon"}, "Day Group Already Exist... Choose another Title", true},
    };
    for (const Case& c : cases) {
        CCustomDaysDlg dlg;
        dlg.show();
        AddDays(dlg, c.days);
        dlg.m_editTitle->setText(c.title);
        fake.Clear();
        dlg.accept();
        EXPECT_EQ(fake.Texts(), QStringList({c.message})) << c.name;
        EXPECT_TRUE(dlg.isVisible()) << c.name;
        // An untitled dialog has an empty box whether or not it was cleared, hence the second
        // condition. "Week" must still be there after its refusal, while "o'hara" must be gone.
        EXPECT_EQ(dlg.m_editTitle->text().isEmpty(), c.titleCleared || c.title.isEmpty()) << c.name;
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_TB")), 1) << c.name;
    }
}

// A day or time listed twice would give two rows or columns of one title, which share
// their cells; a control character would break the title apart.
TEST_F(CustomGroups, ADayOrTimeAlreadyListedAndControlCharactersAreRefused)
{
    const QString control = QStringLiteral("A name may not contain a tab, a line break or any other control character");
    CCustomDaysDlg days;
    days.show();
    // Two of the five are refused: the third repeats the first and the fourth holds a tab.
    // "Thursday" comes after them to show that a refusal does not block later additions.
    AddDays(days, {"WK 1 Mon", "WK 1 Tue", "WK 1 Mon", "WK 1\tWed", "Thursday"});
    EXPECT_EQ(Entries(days.m_listDays), QStringList({"WK 1 Mon", "WK 1 Tue", "Thursday"}));
    EXPECT_EQ(fake.Texts(), QStringList({"This day is already in the list", control}));
    // The list already holds three good days, so the line break in the title is the one ground
    // left for refusing.
    days.m_editTitle->setText(QStringLiteral("Week\r\nTwo"));
    fake.Clear();
    days.accept();
    EXPECT_EQ(fake.Texts(), QStringList({control}));
    EXPECT_TRUE(days.isVisible());
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_TB")), 0);

    CCustomHoursDlg hours;
    fake.Clear();
    AddTimes(hours, {QTime(9, 0), QTime(10, 0), QTime(9, 0)});
    EXPECT_EQ(Entries(hours.m_listHours), QStringList({"9:00:AM", "10:00:AM"}));
    EXPECT_EQ(fake.Texts(), QStringList({"This hour is already in the list"}));
}

TEST_F(CustomGroups, AddAndRemoveSayWhatIsMissing)
{
    CCustomDaysDlg days;
    // The box starts with "WK 1 Sun", which Add would take, so it has to be emptied to reach the
    // message about a missing name.
    days.m_comboDay->setEditText(QString());
    days.OnAddDay();
    days.OnRemoveDay();
    AddDays(days, {"WK 1 Sun", "WK 1 Mon"});
    // Remove works on the current row, so one is set first. Row 0 is "WK 1 Sun", which leaves "WK
    // 1 Mon".
    days.m_listDays->setCurrentRow(0);
    days.OnRemoveDay();
    EXPECT_EQ(Entries(days.m_listDays), QStringList({"WK 1 Mon"}));

    CCustomHoursDlg hours;
    hours.OnRemoveHour();
    // The recorder is not cleared in this test, so the three texts come from both dialogs in order
    // of the calls. The successful additions and the removal in between must add no message.
    EXPECT_EQ(fake.Texts(), QStringList({"Please Enter a day name and then try again", "Select an Item", "Select an Item"}));
}

TEST_F(CustomGroups, HourPickersShowTheirTimesInTheFixedForm)
{
    CCustomHoursDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Custom Hours");
    // The pickers start at the clock's time (the test clock says 10:30).
    EXPECT_EQ(dlg.m_pickerHour->text(), "10:30:AM");
    struct Case { QTime time; const char* text; };
    // The hour has no leading zero but the minutes keep two digits. 22:30 becomes 22 - 12 = 10 PM,
    // midnight shows as 12 AM, and noon stays 12 and turns to PM.
    const Case cases[] = {{QTime(9, 5), "9:05:AM"}, {QTime(22, 30), "10:30:PM"}, {QTime(0, 0), "12:00:AM"},
                          {QTime(12, 15), "12:15:PM"}};
    for (const Case& c : cases) {
        dlg.m_pickerHour->setTime(c.time);
        EXPECT_EQ(dlg.m_pickerHour->text(), c.text);
    }
}

TEST_F(CustomGroups, HourTitlePartsComeFromThePickerTexts)
{
    struct Case { const char* picker; const char* part; };
    // The part is the time, a blank and AM or PM. An empty picker text has no time and no AM,
    // which leaves just " PM".
    const Case cases[] = {
        {"9:00:AM", "9:00 AM"}, {"4:30:PM", "4:30 PM"}, {"10:30:PM", "10:30 PM"}, {"12:05:AM", "12:05 AM"},
        {"9:00:nm", "9:00 PM"},   // any designator but AM reads as PM
        {"", " PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCustomHoursDlg::TitlePart(QString::fromLatin1(c.picker)), c.part) << c.picker;
}

TEST_F(CustomGroups, HourGroupMakesOnePeriodPerNeighbouringTimes)
{
    CCustomHoursDlg dlg;
    dlg.show();
    dlg.m_pickerStart->setTime(QTime(9, 0));
    dlg.m_pickerEnd->setTime(QTime(16, 30));
    // Listed out of order, the times take their places in the day, so every period ends
    // after it starts.
    AddTimes(dlg, {QTime(9, 0), QTime(10, 0), QTime(11, 30), QTime(8, 45), QTime(13, 15), QTime(12, 0)});
    EXPECT_EQ(Entries(dlg.m_listHours),
              QStringList({"8:45:AM", "9:00:AM", "10:00:AM", "11:30:AM", "12:00:PM", "1:15:PM"}));
    dlg.accept();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // The title comes from the Start and End pickers and not from the list, which here runs from
    // 8:45 AM to 1:15 PM.
    EXPECT_EQ(dlg.m_strGroupTitle, "9:00 AM to 4:30 PM");
    const int id = db.Scalar(QStringLiteral("Select ID from QX_TT_HOUR_TEMPLATE_TB where Name = '9:00 AM to 4:30 PM'")).toInt();
    const QString items = QStringLiteral("Select * from QX_TT_HOUR_TEMPLATE_ITEM_TB where HourTemplateID = %1").arg(id);
    const QStringList names = Column(items, "HourName");
    // Six times make five periods, each starting where the one before it ended. The leading blank
    // is part of the stored name.
    EXPECT_EQ(names, QStringList({" 8:45:AM - 9:00:AM", " 9:00:AM - 10:00:AM", " 10:00:AM - 11:30:AM",
                                  " 11:30:AM - 12:00:PM", " 12:00:PM - 1:15:PM"}));
    EXPECT_EQ(Column(items, "Pos"), QStringList({"1", "2", "3", "4", "5"}));
    // Reads the lengths back out of the stored names, so their form must stay one that
    // PeriodDurationMinutes understands. 11:30:AM to 12:00:PM gives 30 across noon, and 12:00:PM
    // to 1:15:PM gives 75.
    QList<int> minutes;
    for (const QString& name : names)
        minutes << PeriodDurationMinutes(name);
    EXPECT_EQ(minutes, QList<int>({15, 60, 90, 30, 75}));
}

// The user types times into the boxes as they are shown and clicks Add or OK; a time the
// dialog cannot take is refused with a message and the box keeps its time.
TEST_F(CustomGroups, TimesTypedAsShownAreTheTimesListedAndStored)
{
    CCustomHoursDlg dlg;
    dlg.show();
    QPushButton* add = nullptr;
    // Qt keeps the mnemonic's ampersand in text(), so the label is matched with it. If no button
    // fits, the pointer stays null and the assertion ends the test before a click.
    for (QPushButton* button : dlg.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("&Add"))
            add = button;
    ASSERT_TRUE(add);
    // Ctrl+A takes the whole box, then the time is typed over it.
    const auto type = [](CTimePicker* picker, const QString& text) {
        picker->setFocus();
        WidgetEvents::Key(picker, Qt::Key_A, Qt::ControlModifier);
        // Qt's key codes for letters are those of the capitals, so the code is raised while the
        // typed character is passed on unchanged. Digits and the colon have key codes equal to
        // their character codes.
        for (const QChar ch : text)
            WidgetEvents::Key(picker, ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), Qt::NoModifier, QString(ch));
    };
    const auto click = [](QWidget* button) { WidgetEvents::Click(button, button->rect().center()); };
    for (const char* time : {"10:30:AM", "12:00:PM", "9:15:AM"}) {
        type(dlg.m_pickerHour, QString::fromLatin1(time));
        click(add);
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Entries(dlg.m_listHours), QStringList({"9:15:AM", "10:30:AM", "12:00:PM"}));

    // A 12-hour clock has no 13. After the refusal the box shows 9:15:AM again, the last time it
    // accepted, and the list keeps its three entries.
    type(dlg.m_pickerHour, QStringLiteral("13:00:PM"));
    click(add);
    EXPECT_EQ(fake.Texts(), QStringList({"Enter the time as it is shown, for example 10:30:AM"}));
    EXPECT_EQ(dlg.m_pickerHour->text(), "9:15:AM");
    EXPECT_EQ(Entries(dlg.m_listHours).size(), 3);

    fake.Clear();
    type(dlg.m_pickerStart, QStringLiteral("8:05:AM"));
    // accept() follows directly, with no click elsewhere, so text just typed into the End box has
    // to count.
    type(dlg.m_pickerEnd, QStringLiteral("3:40:PM"));
    dlg.accept();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(dlg.m_strGroupTitle, "8:05 AM to 3:40 PM");
    EXPECT_EQ(Column(QStringLiteral("Select * from QX_TT_HOUR_TEMPLATE_ITEM_TB"), "HourName"),
              QStringList({" 9:15:AM - 10:30:AM", " 10:30:AM - 12:00:PM"}));
}

TEST_F(CustomGroups, HourDialogRefusesAnEmptyListAndATakenTitle)
{
    // Returns true when the dialog stayed open, that is, refused. The pickers are the same in each
    // call, so the title is too. A dialog lives for one call but the database for the whole test:
    // the call that stores a group makes the next one meet a taken title.
    const auto run = [this](const QList<QTime>& times) {
        CCustomHoursDlg dlg;
        dlg.show();
        dlg.m_pickerStart->setTime(QTime(8, 0));
        dlg.m_pickerEnd->setTime(QTime(13, 0));
        AddTimes(dlg, times);
        fake.Clear();
        dlg.accept();
        return dlg.isVisible();
    };
    EXPECT_TRUE(run({}));
    EXPECT_EQ(fake.LastText(), "Select the Hours to be Included in the Group");
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_TB")), 0);
    // A single time makes no period: no group is stored without one.
    EXPECT_TRUE(run({QTime(8, 0)}));
    EXPECT_EQ(fake.LastText(), "Select at least two hours: each period runs from one hour to the next");
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_TB")), 0);
    EXPECT_FALSE(run({QTime(8, 0), QTime(9, 0)}));
    EXPECT_TRUE(run({QTime(8, 0), QTime(9, 0)}));
    EXPECT_EQ(fake.LastText(), "Hour Group Alredy Exist... Choose another Title");
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_TB")), 1);
    // The two times stored by the third call make one period, and the refused fourth call added no
    // other.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_ITEM_TB")), 1);
}

TEST_F(CustomGroups, AnHourGroupWhosePeriodsCannotBeWrittenIsNotStoredAtAll)
{
    // Three times give two periods, and this trigger aborts the one at position 2. Both tables
    // must still be empty afterwards, so the group and its periods have to be written as one unit
    // that is undone together.
    db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON QX_TT_HOUR_TEMPLATE_ITEM_TB "
                           "WHEN NEW.Pos = 2 BEGIN SELECT RAISE(ABORT, 'disk refused'); END"));
    CCustomHoursDlg dlg;
    dlg.show();
    dlg.m_pickerStart->setTime(QTime(8, 0));
    dlg.m_pickerEnd->setTime(QTime(11, 0));
    AddTimes(dlg, {QTime(8, 0), QTime(9, 0), QTime(10, 0)});
    fake.Clear();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("disk refused")) << fake.LastText().toStdString();
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_TB")), 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_ITEM_TB")), 0);
}

}  // namespace
