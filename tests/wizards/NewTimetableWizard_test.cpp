// The new-timetable wizard driven page by page through its sheet.
#include "wizards/WizardWorld.h"

#include "data/ProfileStore.h"
#include "timetable/ItemBar.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/NewChooseClassPage.h"
#include "wizards/NewChooseDaysPage.h"
#include "wizards/NewChooseHoursPage.h"
#include "wizards/NewChooseTTStylePage.h"
#include "wizards/NewChooseTypePage.h"
#include "wizards/NewTimeTableWizardSheet.h"
#include "wizards/NewWizardStartPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Walks the wizard sheet with its Next and Back buttons and checks the choices collected in
// app->m_NewTimetable, the messages and the rows the pages write. ToOwnerPage opens a new sheet,
// so a test that loops over cases starts each one in a new wizard, while the database, the
// remembered names and the collected choices carry over from the case before. The day and hour
// pages go through one set of tests, with a GroupPageCase telling which page is meant. The tests
// end with the wizard's own result, before a timetable would be created.
const QString kControlCharMessage =
    QStringLiteral("A name may not contain a tab, a line break or any other control character");

class NewTimetableWizard : public WizardWorld {
protected:
    void TearDown() override
    {
        // The sheet has to go while the world its pages work with still exists. As a member it
        // would otherwise live on until after WizardWorld::TearDown.
        sheet.reset();
        WizardWorld::TearDown();
    }
    void Open()
    {
        // The new sheet is built before the assignment destroys the old one, so for a moment both
        // exist. Page pointers taken before Open() belong to the old sheet and must not be used
        // afterwards.
        sheet = std::make_unique<CNewTimeTableWizardSheet>();
        sheet->show();
    }
    // Asserts that the button could be pressed, not that the page changed. The refusal tests use
    // it as well and then look at GetActivePage().
    void Next() { ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Next)); }
    void Back() { ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Back)); }
    // From the welcome page to the owner page, with the kind picked by the user.
    void ToOwnerPage(const QString& kind)
    {
        // The three steps leave the welcome, style and kind pages. This counts on the welcome page
        // being shown: with it turned off, the third Next would already leave the owner page.
        Open();
        Next();
        Next();
        // "Class" is chosen by leaving the box alone, so a new sheet must start there even if the
        // case before picked another kind. The tests that loop over kinds depend on this.
        if (kind != QLatin1String("Class"))
            UserPicks(sheet->TypePage()->m_comboType, kind);
        Next();
        ASSERT_EQ(sheet->GetActivePage(), sheet->OwnerPage());
    }
    void TypeNewOwner(const QString& name)
    {
        CNewChooseClassPage* page = sheet->OwnerPage();
        // A name counts as a new owner only while this entry is selected, so the helper checks for
        // it before typing.
        ASSERT_EQ(page->m_comboItem->currentText(), "Create New...");
        ASSERT_TRUE(page->m_editNewName->isEnabled()) << "ready for typing as the page shows";
        page->m_editNewName->setText(name);
    }
    QStringList Entries(const QListWidget* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Null until Open() or ToOwnerPage() has run; each of them replaces the sheet from before.
    std::unique_ptr<CNewTimeTableWizardSheet> sheet;
};

TEST_F(NewTimetableWizard, WelcomePageComesFirstUntilTheUserTurnsItOff)
{
    Open();
    EXPECT_EQ(sheet->GetPageCount(), 7);
    EXPECT_EQ(sheet->windowTitle(), "New TimeTable Wizard");
    EXPECT_TRUE(sheet->StartPage()->ShowStartCheck()->isChecked());
    EXPECT_FALSE(sheet->BackButton()->isEnabled());
    Next();
    EXPECT_TRUE(sheet->BackButton()->isEnabled()) << "the style page offers Back to the welcome page";
    Back();
    // The tick is read when Next leaves the page. From then on the style page offers no Back,
    // since there is no longer a welcome page to return to.
    sheet->StartPage()->ShowStartCheck()->setChecked(false);
    Next();
    EXPECT_EQ(app->m_NewTimetable.m_nShowNewWizardStart, 0);
    EXPECT_FALSE(sheet->BackButton()->isEnabled());

    // The second sheet is built after the choice was recorded, so it has six pages and starts at
    // the style page, whose title it shows.
    Open();
    EXPECT_EQ(sheet->GetPageCount(), 6);
    EXPECT_EQ(sheet->StartPage(), nullptr);
    EXPECT_EQ(sheet->GetActivePage(), sheet->StylePage());
    EXPECT_EQ(sheet->windowTitle(), "Choose the timetable Style");
}

TEST_F(NewTimetableWizard, StyleListIsSortedAndStartsAtTheDefaultStyle)
{
    struct Case { const char* preference; const char* selected; int preview; };
    // A preference selects the entry that begins with it, whatever the case: "pastel" finds
    // "Pastel Blue". An empty or unknown one falls back to "Black and White", the first entry. The
    // preview numbers belong to the styles and do not follow the row order.
    const Case cases[] = {
        {"", "Black and White", 172}, {"Musty", "Musty", 173}, {"pastel", "Pastel Blue", 171},
        {"No such style", "Black and White", 172},
    };
    for (const Case& c : cases) {
        // Set before Open(), as the style page of the new sheet takes its starting selection from
        // it.
        app->m_Settings.m_Preferences.m_strDefaultStyle = QString::fromLatin1(c.preference);
        Open();
        Next();
        CNewChooseTTStylePage* page = sheet->StylePage();
        EXPECT_EQ(Entries(page->m_listStyles), QStringList({"Black and White", "Musty", "Pastel Blue"}));
        EXPECT_EQ(page->m_listStyles->currentItem()->text(), c.selected) << c.preference;
        EXPECT_EQ(page->PreviewBitmapId(), c.preview) << c.preference;
        // Leaving the style page is what records the selected name, even when the user has not
        // touched the list.
        Next();
        EXPECT_EQ(app->m_NewTimetable.m_strNewStyleName, c.selected) << c.preference;
    }
}

TEST_F(NewTimetableWizard, PreviewFollowsTheSelectionAndBackResetsTheStyle)
{
    app->m_Settings.m_Preferences.m_strDefaultStyle = QStringLiteral("Musty");
    Open();
    Next();
    CNewChooseTTStylePage* page = sheet->StylePage();
    // Row 2 of the sorted list is "Pastel Blue", so the preview must change from Musty's to 171.
    page->m_listStyles->setCurrentRow(2);
    EXPECT_EQ(page->PreviewBitmapId(), 171);
    const QImage preview = page->m_picPreview->grab().toImage();
    // Asks only that two points differ in colour, so a blank preview fails while a change of
    // shades need not.
    EXPECT_NE(preview.pixelColor(78, 7), preview.pixelColor(90, 50)) << "the preview shows a heading row";
    // Back puts the selection on "Black and White" and not on the preferred style, which is
    // "Musty" here.
    Back();
    EXPECT_EQ(page->m_listStyles->currentItem()->text(), "Black and White");
}

TEST_F(NewTimetableWizard, KindFollowsTheUserAndGoingBackShowsClassAgain)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    AddOwner("QX_TT_ROOM_TB", QStringLiteral("Lab"));
    ToOwnerPage(QStringLiteral("Room"));
    EXPECT_EQ(app->m_NewTimetable.m_strNewViewBy, "Room");
    // Entry 0 is "Create New...", so the first stored owner is at 1.
    EXPECT_EQ(sheet->OwnerPage()->m_comboItem->itemText(1), "Lab");
    Back();
    CNewChooseTypePage* type = sheet->TypePage();
    // A selection made by code is not the user's choice.
    type->m_comboType->setCurrentIndex(2);
    EXPECT_EQ(app->m_NewTimetable.m_strNewViewBy, "Room");
    // Leaving the kind page backwards resets both the box and the recorded kind to "Class".
    Back();
    EXPECT_EQ(type->m_comboType->currentText(), "Class");
    EXPECT_EQ(app->m_NewTimetable.m_strNewViewBy, "Class");
    // The two steps pass the style and kind pages again. The owner page must then refill its list,
    // which held rooms the last time it was shown.
    Next();
    Next();
    EXPECT_EQ(sheet->OwnerPage()->m_comboItem->itemText(1), "Form 1");
}

TEST_F(NewTimetableWizard, OwnerListStartsWithCreateNewAndSkipsThePlaceholder)
{
    for (const char* name : {"Zeta", "Alpha", "Mid"})
        AddOwner("QX_TT_TUTOR_TB", QString::fromLatin1(name));
    ToOwnerPage(QStringLiteral("Tutor"));
    QComboBox* combo = sheet->OwnerPage()->m_comboItem;
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // Owners keep the order in which they were added, unlike the sorted lists of the group pages.
    // Three owners give four entries, so no further table row may show up.
    EXPECT_EQ(shown, QStringList({"Create New...", "Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(sheet->OwnerPage()->m_editNewName->isEnabled()) << "\"Create New...\" is selected";
    // A stored owner needs no new name, so picking one locks the name box.
    UserPicks(combo, QStringLiteral("Alpha"));
    EXPECT_FALSE(sheet->OwnerPage()->m_editNewName->isEnabled());
}

TEST_F(NewTimetableWizard, ChosenOwnerIsRecordedAndOneWithATimetableIsRefused)
{
    const int id = AddOwner("QX_TT_ROOM_TB", QStringLiteral("Lab"));
    // Written straight into the table to stand for a timetable made earlier. It carries the
    // owner's id along with the kind and the name.
    db.Exec(QStringLiteral("Insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, RoomID) values ('Room', 'Lab', %1)").arg(id));
    ToOwnerPage(QStringLiteral("Room"));
    UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Lab"));
    Next();
    EXPECT_EQ(fake.LastText(),
              "Time table for the Room Lab already exist.\n Please open the time table from view menu for editing");
    EXPECT_EQ(sheet->GetActivePage(), sheet->OwnerPage());
    // The owner is recorded before the check refuses it, so the choices already name "Lab" while
    // the wizard stays on the page. A filled choice is therefore no sign that the step succeeded.
    EXPECT_EQ(app->m_NewTimetable.m_nNewItemId, id);
    EXPECT_EQ(app->m_NewTimetable.m_strNewTimetableName, "Lab");
}

TEST_F(NewTimetableWizard, NewOwnerEntryRefusesBadNamesWithTheirMessages)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    AddOwner("QX_TT_TUTOR_TB", QStringLiteral("Ann Lee"));
    struct Case { const char* kind; QString name; QString message; bool editCleared; };
    // A digit or a hyphen is refused in a tutor's name but not in a class name, as "form 1" gets
    // as far as the search for duplicates. "Ann\nBrown" shows that control characters are reported
    // ahead of the tutor's own rule. A taken name empties the box; the other refusals leave the
    // text to be corrected.
    const Case cases[] = {
        {"Class", "", "Enter a new Class Name", false},
        {"Room", "", "Enter a new Room Name", false},
        {"Tutor", "ann2", "Please Enter a Valid Name", false},
        {"Tutor", "Ann-Lee", "Please Enter a Valid Name", false},
        {"Class", "form 1", "The Class Already Exists...Choose another Name", true},   // names match without case
        {"Tutor", "ann lee", "The Tutor Already Exists...Choose another Name", true},
        {"Class", "Form\t2", kControlCharMessage, false},
        {"Tutor", "Ann\nBrown", kControlCharMessage, false},
    };
    for (const Case& c : cases) {
        ToOwnerPage(QString::fromLatin1(c.kind));
        // Counted anew for each case, after the page is reached and before the name is typed, so
        // the later comparison covers just the refused step.
        const int before = db.Count(QStringLiteral("QX_TT_CLASS_TB")) + db.Count(QStringLiteral("QX_TT_TUTOR_TB"));
        TypeNewOwner(c.name);
        fake.Clear();
        Next();
        EXPECT_EQ(fake.Texts(), QStringList({c.message})) << c.kind << " " << c.name.toStdString();
        EXPECT_EQ(sheet->GetActivePage(), sheet->OwnerPage());
        EXPECT_EQ(sheet->OwnerPage()->m_editNewName->text().isEmpty(), c.editCleared || c.name.isEmpty());
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_CLASS_TB")) + db.Count(QStringLiteral("QX_TT_TUTOR_TB")), before);
    }
}

TEST_F(NewTimetableWizard, NewOwnersAreStoredExactlyAndBecomeTheTimetablesName)
{
    struct Case { const char* kind; const char* table; QString typed; QString stored; };
    // Only the tutor's name is altered: each word gets a capital, so "mary o'neil" becomes "Mary
    // O'neil". Class and room names are kept as typed, with their quotes, percent sign, letters
    // beyond Latin-1 and a length of 200.
    const Case cases[] = {
        {"Tutor", "QX_TT_TUTOR_TB", "mary o'neil", "Mary O'neil"},
        {"Class", "QX_TT_CLASS_TB", "O'Brien's 100% \"best\"", "O'Brien's 100% \"best\""},
        {"Room", "QX_TT_ROOM_TB", QString::fromUtf8("Salle Öst – 東"), QString::fromUtf8("Salle Öst – 東")},
        {"Class", "QX_TT_CLASS_TB", QString(200, u'x'), QString(200, u'x')},
    };
    for (const Case& c : cases) {
        ToOwnerPage(QString::fromLatin1(c.kind));
        TypeNewOwner(c.typed);
        fake.Clear();
        Next();
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
        EXPECT_EQ(sheet->GetActivePage(), sheet->DaysPage()) << c.typed.toStdString();
        const QStringList names = Column(QStringLiteral("Select * from %1 where ID <> 1").arg(QLatin1String(c.table)), "Name");
        EXPECT_TRUE(names.contains(c.stored)) << c.typed.toStdString();
        EXPECT_EQ(app->m_NewTimetable.m_strNewTimetableName, c.stored);
        // The owner just stored has the highest id in its table, so the recorded id must be that
        // one.
        EXPECT_EQ(app->m_NewTimetable.m_nNewItemId,
                  db.Scalar(QStringLiteral("Select Max(ID) from %1").arg(QLatin1String(c.table))).toInt());
        // The new owner goes to the end of the open list, which matches the order of adding that a
        // later fill would show.
        EXPECT_EQ(sheet->OwnerPage()->m_comboItem->itemText(sheet->OwnerPage()->m_comboItem->count() - 1), c.stored);
    }
}

TEST_F(NewTimetableWizard, ANewOwnerAppearsInTheItemBarAtOnce)
{
    CItemBar bar;
    app->m_pItemBar = &bar;
    // Loaded before the owner exists, so a tutor found in the bar afterwards got there through the
    // wizard and not through this load.
    bar.ReloadAllLists();
    ToOwnerPage(QStringLiteral("Tutor"));
    TypeNewOwner(QStringLiteral("ann lee"));
    Next();
    EXPECT_EQ(bar.m_listTutor->findItems(QStringLiteral("Ann Lee"), Qt::MatchExactly).size(), 1);
    EXPECT_EQ(bar.m_listClass->count(), 0);
    // The bar is a local object and the application holds a bare pointer to it. The sheet is
    // destroyed and the pointer cleared before the bar goes out of scope, so that TearDown finds
    // no stale address.
    sheet.reset();
    app->m_pItemBar = nullptr;
}

TEST_F(NewTimetableWizard, ReturningToTheOwnerPageOffersANewNameAgain)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    AddDayGroup(QStringLiteral("Week"), {"Mon"});
    ToOwnerPage(QStringLiteral("Class"));
    UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
    Next();
    ASSERT_EQ(sheet->GetActivePage(), sheet->DaysPage());
    // Coming back drops the earlier pick of "Form 1" and selects "Create New..." with the name box
    // open. The next step is therefore refused until a name is typed.
    Back();
    CNewChooseClassPage* page = sheet->OwnerPage();
    EXPECT_EQ(page->m_comboItem->currentText(), "Create New...");
    EXPECT_TRUE(page->m_editNewName->isEnabled());
    Next();
    EXPECT_EQ(fake.LastText(), "Enter a new Class Name");
    EXPECT_EQ(sheet->GetActivePage(), page);
    page->m_editNewName->setText(QStringLiteral("Form 2"));
    Next();
    EXPECT_EQ(sheet->GetActivePage(), sheet->DaysPage());
    EXPECT_EQ(app->m_NewTimetable.m_strNewTimetableName, "Form 2");
    // Going back from the owner page checks nothing.
    Back();
    fake.Clear();
    Back();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(sheet->GetActivePage(), sheet->TypePage());
}

TEST_F(NewTimetableWizard, AFocusLossWithAnEmptyListSaysNothingIsSelected)
{
    ToOwnerPage(QStringLiteral("Class"));
    // Removes every entry, "Create New..." included, so that the box has no current item when it
    // loses the focus.
    sheet->OwnerPage()->m_comboItem->clear();
    FocusLeaves(sheet->OwnerPage()->m_comboItem);
    EXPECT_EQ(fake.LastText(), "Nothing Selected");
}

// The day and hour pages behave alike; each case names one of them.
struct GroupPageCase {
    const char* name;
    bool days;
    // The key under DefaultSettings that holds the name of the group chosen last.
    const char* profileEntry;
    // Shown when the list has no groups and also when it has some but none is selected.
    const char* emptyMessage;
};
// The order matters: the empty-list test deletes the day groups in the days case and puts one back
// at its end for the hours case.
const GroupPageCase kGroupPages[] = {
    {"days", true, "DefaultDays", "Please Select a day"},
    {"hours", false, "DefaultHours", "Please Select an Hour"},
};

class GroupPages : public NewTimetableWizard {
protected:
    int AddGroup(const GroupPageCase& c, const QString& name)
    {
        // One item is enough to make a group that Finish accepts. The result is the id of the new
        // group, which NextStoresTheChosenGroupAndRemembersItsName compares with the recorded
        // choice.
        return c.days ? AddDayGroup(name, {"Mon"}) : AddHourGroup(name, {" 9:00:AM - 10:00:AM"});
    }
    CNewChooseGroupPage* PageOf(const GroupPageCase& c) const
    {
        // The two pages are different types, so one side is cast to the common base to give the
        // conditional expression a type; the other converts to it.
        return c.days ? static_cast<CNewChooseGroupPage*>(sheet->DaysPage()) : sheet->HoursPage();
    }
    // Walks to the page with an owner chosen (and a day group when the hour page is wanted).
    void ToGroupPage(const GroupPageCase& c)
    {
        ToOwnerPage(QStringLiteral("Class"));
        UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
        Next();
        // Passing the day page works only with a group selected there, so tests of the hour page
        // have to add a day group first.
        if (!c.days)
            Next();
        ASSERT_EQ(sheet->GetActivePage(), PageOf(c)) << c.name;
    }
    void SetUp() override
    {
        NewTimetableWizard::SetUp();
        // The owner that ToGroupPage picks; it has no timetable, so the owner page lets the walk
        // go on.
        AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    }
    QString Remembered(const GroupPageCase& c) const
    {
        return GetProfileStore().GetString(QStringLiteral("DefaultSettings"), QLatin1String(c.profileEntry));
    }
};

TEST_F(GroupPages, AnEmptyGroupListStopsNextEveryTimeAndRemembersNothing)
{
    AddDayGroup(QStringLiteral("Week"), {"Mon"});   // the hour page needs a day group before it
    for (const GroupPageCase& c : kGroupPages) {
        // No hour group is added in this test, so only the day list has to be emptied.
        if (c.days)
            db.Exec(QStringLiteral("Delete from QX_TT_DOW_TEMPLATE_TB"));
        // A known name is planted so that an untouched entry can be told from one overwritten with
        // nothing.
        GetProfileStore().WriteString(QStringLiteral("DefaultSettings"), QLatin1String(c.profileEntry), "Old");
        ToGroupPage(c);
        // The second try shows that the first refusal leaves nothing behind that would let the
        // next one through.
        for (int attempt = 0; attempt < 2; ++attempt) {
            fake.Clear();
            Next();
            EXPECT_EQ(fake.Texts(), QStringList({c.emptyMessage})) << c.name;
            EXPECT_EQ(sheet->GetActivePage(), PageOf(c)) << c.name;
        }
        EXPECT_EQ(Remembered(c), "Old") << c.name;
        fake.Clear();
        Back();
        EXPECT_TRUE(fake.messages.isEmpty()) << c.name;
        // Replaces the group deleted in the days case; without it the walk to the hour page would
        // stop at the day page.
        AddDayGroup(QStringLiteral("Week"), {"Mon"});
    }
}

TEST_F(GroupPages, NextWithEntriesButNoneSelectedRefusesAndStays)
{
    for (const GroupPageCase& c : kGroupPages) {
        AddGroup(c, QStringLiteral("Week"));
        if (!c.days)
            AddDayGroup(QStringLiteral("Days"), {"Mon"});
        GetProfileStore().WriteString(QStringLiteral("DefaultSettings"), QLatin1String(c.profileEntry), "Old");
        ToGroupPage(c);
        // Qt keeps the current item when the selection is cleared, so the page has to go by the
        // selection. Judging by the current row, it would accept a group that the user no longer
        // sees marked.
        PageOf(c)->m_listGroups->clearSelection();
        // Read after the walk, so that it holds whatever the earlier pages recorded and only a
        // change made by this Next would show.
        const int chosenBefore = c.days ? app->m_NewTimetable.m_nNewDayTemplateId : app->m_NewTimetable.m_nNewHourTemplateId;
        fake.Clear();
        Next();
        EXPECT_EQ(fake.Texts(), QStringList({c.emptyMessage})) << c.name;
        EXPECT_EQ(sheet->GetActivePage(), PageOf(c)) << c.name;
        EXPECT_EQ(Remembered(c), "Old") << c.name;
        EXPECT_EQ(c.days ? app->m_NewTimetable.m_nNewDayTemplateId : app->m_NewTimetable.m_nNewHourTemplateId,
                  chosenBefore) << c.name;
    }
}

TEST_F(GroupPages, RememberedNameIsSearchedFromTheSecondEntryThenFromTheTop)
{
    struct Case { const char* remembered; const char* selected; };
    // The sorted list is Aardvark, Alpha, Alpha Two, Beta. "a" begins at the second entry and
    // stops at Alpha, although Aardvark fits too. "AA" finds nothing from there on and wraps round
    // to Aardvark. "Alpha Two" passes over Alpha, which is too short to match. An empty or unknown
    // name selects the first entry.
    const Case cases[] = {
        {"", "Aardvark"}, {"alp", "Alpha"}, {"Alpha Two", "Alpha Two"}, {"a", "Alpha"},   // from the second entry
        {"AA", "Aardvark"},                                                                // then from the top
        {"b", "Beta"}, {"zzz", "Aardvark"},
    };
    for (const GroupPageCase& page : kGroupPages) {
        // Added in reverse, so the expected order can only come from sorting.
        for (const char* name : {"Beta", "Alpha Two", "Alpha", "Aardvark"})
            AddGroup(page, QString::fromLatin1(name));
        if (!page.days)
            AddDayGroup(QStringLiteral("Days"), {"Mon"});
        for (const Case& c : cases) {
            GetProfileStore().WriteString(QStringLiteral("DefaultSettings"), QLatin1String(page.profileEntry),
                                          QString::fromLatin1(c.remembered));
            // The hour page is reached through the day page, which gets a name it can find. When
            // the day page itself is under test, this repeats the write above.
            GetProfileStore().WriteString(QStringLiteral("DefaultSettings"), QStringLiteral("DefaultDays"),
                                          page.days ? QString::fromLatin1(c.remembered) : QStringLiteral("Days"));
            ToGroupPage(page);
            QListWidget* list = PageOf(page)->m_listGroups;
            EXPECT_EQ(Entries(list).mid(0, 4), QStringList({"Aardvark", "Alpha", "Alpha Two", "Beta"})) << page.name;
            EXPECT_EQ(list->currentItem()->text(), c.selected) << page.name << " " << c.remembered;
        }
    }
}

TEST_F(GroupPages, NextStoresTheChosenGroupAndRemembersItsName)
{
    for (const GroupPageCase& c : kGroupPages) {
        AddGroup(c, QStringLiteral("Early"));
        const int id = AddGroup(c, QStringLiteral("Late's"));
        if (!c.days)
            AddDayGroup(QStringLiteral("Days"), {"Mon"});
        ToGroupPage(c);
        // Row 1 of the sorted names is "Late's", the second group added, whose id was kept above.
        // Its apostrophe also tests the way from the name to the id.
        PageOf(c)->m_listGroups->setCurrentRow(1);
        Next();
        EXPECT_EQ(c.days ? app->m_NewTimetable.m_nNewDayTemplateId : app->m_NewTimetable.m_nNewHourTemplateId, id)
            << c.name;
        EXPECT_EQ(Remembered(c), "Late's") << c.name;
    }
}

TEST_F(NewTimetableWizard, FinishEndsTheWizardWithTheFinishResult)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    AddDayGroup(QStringLiteral("Week"), {"Mon"});
    AddHourGroup(QStringLiteral("Day"), {" 9:00:AM - 10:00:AM"});
    ToOwnerPage(QStringLiteral("Class"));
    UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
    // The three steps leave the owner, day and hour pages. Each group page has a single entry and
    // starts with it selected, so nothing needs picking.
    Next();
    Next();
    Next();
    EXPECT_EQ(sheet->windowTitle(), "Finish");
    // The last page offers Finish where the others offer Next.
    EXPECT_TRUE(sheet->NextButton()->isHidden());
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Finish));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdWizFinish);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 0) << "the wizard itself creates no timetable";
}

// A group made elsewhere may hold no items: Finish refuses it and the wizard stays open.
TEST_F(NewTimetableWizard, FinishRefusesAnEmptyDayOrHourGroup)
{
    // Exactly one of the two groups is empty in each case, so the message must name the right one.
    struct Case { bool daysEmpty; const char* message; };
    const Case cases[] = {
        {true, "The chosen day group has no days: choose another group or make one with Custom"},
        {false, "The chosen hour group has no periods: choose another group or make one with Custom"},
    };
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both tables are emptied so that the "Week" or "Day" of the case before, which did hold
        // an item, cannot be chosen instead.
        db.Exec(QStringLiteral("delete from QX_TT_DOW_TEMPLATE_TB"));
        db.Exec(QStringLiteral("delete from QX_TT_HOUR_TEMPLATE_TB"));
        AddDayGroup(QStringLiteral("Week"), c.daysEmpty ? QStringList{} : QStringList{"Mon"});
        AddHourGroup(QStringLiteral("Day"), c.daysEmpty ? QStringList{" 9:00:AM - 10:00:AM"} : QStringList{});
        fake.Clear();
        ToOwnerPage(QStringLiteral("Class"));
        UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
        // The day and hour pages let an empty group pass, as they only ask for a selection. Its
        // contents are checked at Finish.
        Next();
        Next();
        Next();
        ASSERT_EQ(sheet->windowTitle(), "Finish");
        sheet->PressButton(CPropertySheet::Button::Finish);
        EXPECT_NE(sheet->Result(), CPropertySheet::kIdWizFinish);
        EXPECT_EQ(sheet->windowTitle(), "Finish") << "the wizard stays for another choice";
        EXPECT_EQ(fake.LastText(), c.message);
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 0);
    }
}

TEST_F(NewTimetableWizard, ACustomGroupIsListedInItsSortedPlaceAndSelected)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    // The two names enclose "Middle", so a new group put at either end of the list would be
    // noticed.
    AddDayGroup(QStringLiteral("Alpha"), {"Mon"});
    AddDayGroup(QStringLiteral("Zulu"), {"Mon"});
    ToOwnerPage(QStringLiteral("Class"));
    UserPicks(sheet->OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
    Next();
    CNewChooseDaysPage* page = sheet->DaysPage();
    // Registered before the click on Custom, which does not return until the dialog has been
    // closed.
    WhenModal([](QWidget* dialog) {
        auto* custom = qobject_cast<CCustomDaysDlg*>(dialog);
        ASSERT_NE(custom, nullptr);
        custom->m_editTitle->setText(QStringLiteral("Middle"));
        // With nothing typed, the dialog adds its starting day, "WK 1 Sun", which the last check
        // finds in the table.
        custom->OnAddDay();
        custom->accept();
    });
    page->m_btnCustom->click();
    EXPECT_EQ(Entries(page->m_listGroups), QStringList({"Alpha", "Middle", "Zulu"}));
    // One selected item means that the entry selected when the page opened has given way to the
    // new group.
    ASSERT_EQ(page->m_listGroups->selectedItems().size(), 1);
    EXPECT_EQ(page->m_listGroups->selectedItems().first()->text(), "Middle");
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_ITEM_TB where Name = 'WK 1 Sun'")), 1);
}

}  // namespace
