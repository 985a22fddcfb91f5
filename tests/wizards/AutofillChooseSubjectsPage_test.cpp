// The auto-fill wizard's subjects page, driven through its buttons: the counters, the
// included list and the application's list of entries, one per period to fill.
#include "wizards/AutoFillWorld.h"

#include "wizards/AutofillChooseRoomsPage.h"
#include "wizards/AutofillChooseSubjectsPage.h"
#include "wizards/AutofillStartPage.h"
#include "wizards/AutofillWizardSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <climits>

using namespace timetable_test;

namespace {

// Drives the subjects page and compares its three views of one choice: the included list with a
// line per subject, the counters, and the application's list with an entry per period.
class AutofillSubjectsPage : public AutofillWizardWorld {
protected:
    CAutofillChooseSubjectsPage* Page() const { return sheet->SubjectsPage(); }
    QStringList& Subjects() { return app->m_AutoFill.m_arrSubjects; }
    void ToSubjectsPage()
    {
        OpenSheet();
        Next();
        ASSERT_EQ(sheet->GetActivePage(), Page());
    }
    // Class 5C's timetable of five days and eight periods, made current.
    int MakeWeekTimetable()
    {
        // Five days of eight periods give 40 cells, room for counts that class 1A's six cannot
        // hold. No window is opened for it; the page goes by the current timetable ID.
        const int klass = AddNamed("QX_TT_CLASS_TB", QStringLiteral("5C"));
        const QStringList days{"Mon", "Tue", "Wed", "Thu", "Fri"};
        const QStringList periods{"1", "2", "3", "4", "5", "6", "7", "8"};
        app->m_nTimetableId = AddTimetable(QStringLiteral("Class"), QStringLiteral("5C"), klass, days, periods);
        return klass;
    }
    void Add(const QString& subject, const QString& periods)
    {
        Page()->m_cmbSubjects->setCurrentIndex(Page()->m_cmbSubjects->findText(subject));
        // Typed into the box and not picked from its list, so a test can also give text that is no
        // number.
        Page()->m_cmbPeriods->setEditText(periods);
        Page()->m_btnAdd->click();
    }
    void AddAll(const QString& periods)
    {
        Page()->m_cmbPeriods->setEditText(periods);
        Page()->m_btnAddAll->click();
    }
    // Available periods first, then filled ones.
    QStringList Counters() const { return {Page()->m_lblAvailable->text(), Page()->m_lblFilled->text()}; }
    static QString Fill(const char* name, int periods)
    {
        return QStringLiteral("%1 [Fill  %2  Periods]").arg(QLatin1String(name)).arg(periods);
    }
};

TEST_F(AutofillSubjectsPage, CountersAreTheCellsLessTheClassesBookingsAndMarks)
{
    const int klass = MakeWeekTimetable();
    // 5 is a booking and 2, 3 and 4 are marks, all of which count as filled; the row with 1 added
    // below does not.
    const int specials[] = {5, 5, 5, 5, 5, 5, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 12; ++i)
        Store(klass, 1, 1, 1, i % 3, i % 2, specials[i]);
    Store(klass, 1, 1, 1, 0, 0, 1);     // a free row
    Store(class1A, 1, 1, 1, 0, 0, 5);   // another class
    ToSubjectsPage();
    EXPECT_EQ(Counters(), QStringList({"28", "12"}));
    EXPECT_EQ(Page()->m_nAvailablePeriods, 28);
    EXPECT_EQ(Page()->m_nFilledPeriods, 12);
}

TEST_F(AutofillSubjectsPage, SubjectsAreOfferedSortedWithoutThePlaceholder)
{
    AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("biology"));
    // A subject without a name must not show up as an empty line in the box.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TB (Name) VALUES (NULL)"));
    ToSubjectsPage();
    QStringList offered;
    for (int i = 0; i < Page()->m_cmbSubjects->count(); ++i)
        offered << Page()->m_cmbSubjects->itemText(i);
    EXPECT_EQ(offered, QStringList({"Art", "biology", "Maths"}));
    EXPECT_EQ(Page()->m_cmbSubjects->currentText(), "Art");
    EXPECT_EQ(Page()->m_cmbPeriods->currentText(), "1");
    // The page finds the chosen subject's data by its position in the box, so both lists need the
    // same length and order.
    ASSERT_EQ(Page()->m_arrEntries.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Page()->m_arrEntries.at(i).m_strName, offered.at(i)) << "entry i belongs to the list's entry i";
}

TEST_F(AutofillSubjectsPage, AddingASubjectAgainKeepsItsPlaceAndMovesItsEntriesToTheEnd)
{
    ToSubjectsPage();
    Add("Maths", "2");
    Add("Art", "1");
    Add("Maths", "3");
    // Maths goes from 2 to 5 on its first line. In the application's list its two old entries are
    // taken out and five are added after Art. With Art's one period all six cells are used, so the
    // last Add just fits.
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Maths", 5), Fill("Art", 1)}));
    EXPECT_EQ(Page()->m_lstIncluded->item(0)->data(Qt::UserRole).toInt(), maths);
    EXPECT_EQ(Subjects(), QStringList({"Art", "Maths", "Maths", "Maths", "Maths", "Maths"}));
    EXPECT_EQ(Counters(), QStringList({"0", "6"}));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(AutofillSubjectsPage, OverdrawingTheAvailablePeriodsChangesNothing)
{
    struct Case {
        const char* name;
        bool all;
        const char* periods;
        const char* message;
    };
    // Maths takes 4 of the 6 periods and leaves 2. Art with 3 is too many. Add All with 2 needs 4
    // for the two subjects and is refused as a whole, although one of them would fit.
    const Case cases[] = {
        {"Add", false, "3", "Not Find Availble Periods .To add this Subject,first remove some existing subjects"},
        {"Add All", true, "2", "Not Find Available Periods. To add this Subject,first remove some existing subjects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToSubjectsPage();
        Add("Maths", "4");
        fake.Clear();
        if (c.all)
            AddAll(c.periods);
        else
            Add("Art", c.periods);
        EXPECT_EQ(fake.Texts(), QStringList({c.message}));
        EXPECT_EQ(Counters(), QStringList({"2", "4"}));
        EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Maths", 4)}));
        EXPECT_EQ(Subjects(), QStringList(4, QStringLiteral("Maths")));
    }
}

TEST_F(AutofillSubjectsPage, PeriodsAreTheWholeNumberTheBoxStartsWith)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading space and a sign are accepted, and reading stops at the first character that is no
    // digit. Text without a leading number gives 0, and a number too large for an int gives the
    // largest one.
    const Case cases[] = {
        {"12", 12}, {" 7x", 7}, {"+4", 4}, {"0", 0}, {"-3", -3}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAutofillChooseSubjectsPage::LeadingInteger(QString::fromLatin1(c.text)), c.value) << c.text;

    // Twelve periods would not fit into class 1A's six cells.
    MakeWeekTimetable();
    ToSubjectsPage();
    // Zero, a negative number and text that reads as 0 are refused with the same message, before
    // anything is added.
    for (const char* refused : {"0", "-3", "abc"}) {
        fake.Clear();
        Add("Art", refused);
        EXPECT_EQ(fake.Texts(), QStringList({"Please give a positive integer"})) << refused;
    }
    EXPECT_EQ(Page()->m_lstIncluded->count(), 0);
    Add("Art", "12");
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Art", 12)})) << "the box takes more than its list";
    EXPECT_EQ(Counters(), QStringList({"28", "12"}));
}

TEST_F(AutofillSubjectsPage, RemoveGivesTheSubjectsPeriodsBack)
{
    ToSubjectsPage();
    Add("Maths", "2");
    Add("Art", "3");
    // No line is selected yet, so the first click asks for one and removes nothing.
    Page()->m_btnRemove->click();
    EXPECT_EQ(fake.Texts(), QStringList({"Select an Item to Remove"}));
    Page()->m_lstIncluded->setCurrentRow(0);
    Page()->m_btnRemove->click();
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Art", 3)}));
    EXPECT_EQ(Subjects(), QStringList(3, QStringLiteral("Art")));
    // Before the removal 5 of the 6 periods were used; the 2 of Maths come back, leaving 3 free
    // beside Art's 3.
    EXPECT_EQ(Counters(), QStringList({"3", "3"}));
    Add("Maths", "1");
    EXPECT_EQ(Entries(Page()->m_lstIncluded).last(), Fill("Maths", 1)) << "a removed subject starts again from 0";
}

TEST_F(AutofillSubjectsPage, AddAllTakesEverySubjectInListOrder)
{
    AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("biology"));
    ToSubjectsPage();
    Add("Maths", "1");
    AddAll("1");
    // Add All puts the lines in the order of the box, so Maths moves from first to last and its
    // period rises to 2. That makes four entries, which leaves 2 of the 6 cells.
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Art", 1), Fill("biology", 1), Fill("Maths", 2)}));
    EXPECT_EQ(Subjects(), QStringList({"Art", "biology", "Maths", "Maths"}));
    EXPECT_EQ(Counters(), QStringList({"2", "4"}));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(AutofillSubjectsPage, WithoutSubjectsNothingCanBeAdded)
{
    // ID 1 is the placeholder row; it stays in the table but does not count as a subject.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_SUBJECT_TB WHERE ID <> 1"));
    ToSubjectsPage();
    Page()->m_btnAdd->click();
    Page()->m_btnAddAll->click();
    EXPECT_EQ(fake.Texts(), QStringList({"No Subjects available", "No Subjects available"}));
    EXPECT_TRUE(Subjects().isEmpty());
}

TEST_F(AutofillSubjectsPage, NextNeedsASubjectAndBackStartsTheChoiceAgain)
{
    // Entries left from an earlier run. Unlike the rooms and tutors, subjects are not carried
    // over.
    Subjects() = QStringList{"Left", "Over"};
    ToSubjectsPage();
    EXPECT_TRUE(Subjects().isEmpty()) << "a new run starts with no entries";
    Next();
    EXPECT_EQ(fake.Texts(), QStringList({"Please select some subjects to fill the timetable with. "}));
    EXPECT_EQ(sheet->GetActivePage(), Page());

    Add("Maths", "2");
    Next();
    EXPECT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->RoomsPage()));
    Back();
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Maths", 2)})) << "coming back keeps the choice";
    EXPECT_EQ(Counters(), QStringList({"4", "2"}));

    // Stored behind the page's back, so the counters change only if the page reads the database
    // again.
    Store(class1A, 1, 1, 1, 0, 0, 2);   // a break marked meanwhile
    Page()->m_cmbPeriods->setEditText("5");
    // Back from this page to the start page drops the choice, whereas coming back to it from the
    // rooms page kept it.
    Back();
    EXPECT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->StartPage()));
    Next();
    EXPECT_EQ(Page()->m_lstIncluded->count(), 0);
    EXPECT_TRUE(Subjects().isEmpty());
    // The two Maths periods are given back and the new break is counted: 6 cells less 1 leave 5.
    EXPECT_EQ(Counters(), QStringList({"5", "1"}));
    EXPECT_EQ(Page()->m_cmbPeriods->currentText(), "1");
    Add("Maths", "1");
    EXPECT_EQ(Entries(Page()->m_lstIncluded), QStringList({Fill("Maths", 1)})) << "periods start again from 0";
}

}  // namespace
