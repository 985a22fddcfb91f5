/*
 * Drives a docked item bar by keyboard and mouse and checks what its lists, tables and messages
 * then hold. The fixture seeds four name tables, docks a bar in a window and fills its lists, so
 * tests start from known names such as Maths and Form 1. Results are read from the widgets, from
 * rows counted through db and from messages recorded in fake. Messages pile up within a test, so
 * loops that compare them exactly clear fake at the start of a round. Other tests switch sections
 * on and off and compare tab order, positions and painted labels.
 */
#include "timetable/ItemBar.h"

#include "support/AppFixture.h"
#include "timetable/ItemBarDriver_test.h"

#include <QLineEdit>
#include <QListWidget>

using namespace itembar_test;

namespace {

class ItemBarTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Maths')");
        db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Art')");
        db.Exec("insert into QX_TT_CLASS_TB (Name) values ('Form 1')");
        db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
        db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')");
        // The doubled quote is SQL escaping, so the stored name is O'Hara, which is how the lists
        // must show it.
        db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('O''Hara')");
        docked = std::make_unique<DockedBar>();
        bar = docked->bar;
        bar->ReloadAllLists();
    }
    void TearDown() override
    {
        // The window and its bar go before the base fixture tears down; bar dangles from here on
        // and must not be used.
        docked.reset();
        AppFixture::TearDown();
    }

    std::unique_ptr<DockedBar> docked;
    CItemBar* bar = nullptr;
};

}  // namespace

TEST_F(ItemBarTest, ListsHoldEveryNameButThePlaceholderInTableOrder)
{
    EXPECT_EQ(Names(bar->m_listSubject), QStringList({"Maths", "Art"}));
    EXPECT_EQ(Names(bar->m_listClass), QStringList({"Form 1"}));
    EXPECT_EQ(Names(bar->m_listRoom), QStringList({"Lab"}));
    EXPECT_EQ(Names(bar->m_listTutor), QStringList({"Ann Lee", "O'Hara"}));
    EXPECT_EQ(QApplication::focusWidget(), bar->m_editSubject);
    EXPECT_EQ(app->m_pItemBar, bar);

    // Hall sorts before Lab, so the expected order Lab, Hall proves table order rather than
    // alphabetical order. Lab appearing once also shows that a fill replaces the old entries
    // instead of appending to them.
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Hall')");
    bar->FillRoomList();
    EXPECT_EQ(Names(bar->m_listRoom), QStringList({"Lab", "Hall"}));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ItemBarTest, AFailingFillShowsTheErrorAndLeavesTheListEmpty)
{
    db.Exec("drop table QX_TT_ROOM_TB");
    bar->FillRoomList();
    // The list held Lab before the table was dropped, so a count of 0 means the fill empties the
    // list even when its query fails.
    EXPECT_EQ(bar->m_listRoom->count(), 0);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("QX_TT_ROOM_TB")) << fake.LastText().toStdString();
    EXPECT_EQ(Names(bar->m_listTutor), QStringList({"Ann Lee", "O'Hara"}));
}

TEST_F(ItemBarTest, EnterInAnEditBoxAddsTheTrimmedNameOnce)
{
    struct Case {
        const char* name;
        QLineEdit* CItemBar::*edit;
        QListWidget* CItemBar::*list;
        const char* table;
        QString typed;
        QString stored;   // empty: nothing is added
        QString message;
    };
    const Case cases[] = {
        {"blanks trimmed", &CItemBar::m_editSubject, &CItemBar::m_listSubject, "QX_TT_SUBJECT_TB", "  Biology ",
         "Biology", ""},
        {"apostrophe", &CItemBar::m_editTutor, &CItemBar::m_listTutor, "QX_TT_TUTOR_TB", "Mary O'Neil", "Mary O'Neil",
         ""},
        {"percent sign kept", &CItemBar::m_editRoom, &CItemBar::m_listRoom, "QX_TT_ROOM_TB", "Room %s 100%",
         "Room %s 100%", ""},
        {"only blanks", &CItemBar::m_editClass, &CItemBar::m_listClass, "QX_TT_CLASS_TB", "   ", "", ""},
        {"reserved class", &CItemBar::m_editClass, &CItemBar::m_listClass, "QX_TT_CLASS_TB", "New Class", "", ""},
        {"reserved tutor", &CItemBar::m_editTutor, &CItemBar::m_listTutor, "QX_TT_TUTOR_TB", "New Tutor", "", ""},
        {"reserved subject", &CItemBar::m_editSubject, &CItemBar::m_listSubject, "QX_TT_SUBJECT_TB", " New Subject ",
         "", ""},
        {"reserved room", &CItemBar::m_editRoom, &CItemBar::m_listRoom, "QX_TT_ROOM_TB", "New Room", "", ""},
        {"reserved text is case-sensitive", &CItemBar::m_editRoom, &CItemBar::m_listRoom, "QX_TT_ROOM_TB", "new room",
         "new room", ""},
        {"duplicate subject", &CItemBar::m_editSubject, &CItemBar::m_listSubject, "QX_TT_SUBJECT_TB", "Maths", "",
         "The Subject already Exist...Choose Another"},
        {"duplicate in another case", &CItemBar::m_editTutor, &CItemBar::m_listTutor, "QX_TT_TUTOR_TB", "ann lee", "",
         "The Tutor already Exist...Choose Another"},
        {"duplicate with apostrophe", &CItemBar::m_editTutor, &CItemBar::m_listTutor, "QX_TT_TUTOR_TB", "O'Hara", "",
         "The Tutor already Exist...Choose Another"},
        {"duplicate class", &CItemBar::m_editClass, &CItemBar::m_listClass, "QX_TT_CLASS_TB", "Form 1", "",
         "The Class already Exist...Choose Another"},
        {"duplicate room", &CItemBar::m_editRoom, &CItemBar::m_listRoom, "QX_TT_ROOM_TB", "Lab", "",
         "The Room already Exist...Choose Another"},
    };
    // The rounds share one bar and one database, so accepted names add up. The room list grows
    // from Lab to Lab, Room %s 100% and then also new room, which is why the list and row count
    // are taken afresh before typing.
    for (const Case& c : cases) {
        fake.Clear();
        QLineEdit* edit = bar->*c.edit;
        QListWidget* list = bar->*c.list;
        const QStringList before = Names(list);
        const int rowsBefore = db.Count(c.table);
        edit->setFocus();
        Type(edit, c.typed);
        // Confirms that the box took the text with its outer blanks, so the trimming seen
        // afterwards must come from handling Enter.
        ASSERT_EQ(edit->text(), c.typed) << c.name;
        Enter(edit);

        EXPECT_TRUE(edit->text().isEmpty()) << c.name;
        QStringList expected = before;
        if (!c.stored.isEmpty())
            expected << c.stored;
        EXPECT_EQ(Names(list), expected) << c.name;
        EXPECT_EQ(db.Count(c.table), rowsBefore + (c.stored.isEmpty() ? 0 : 1)) << c.name;
        // Looks for the exact stored text. The quote is doubled for the SQL literal, so Mary
        // O'Neil is sought as 'Mary O''Neil'; passing both values in one arg call keeps percent
        // signs in a name from being taken as placeholders.
        if (!c.stored.isEmpty())
            EXPECT_EQ(db.Count(QString("%1 where Name = '%2'").arg(c.table, QString(c.stored).replace("'", "''"))), 1)
                << c.name;
        // Blank and reserved names are dropped silently, whereas a duplicate gives exactly one
        // message that names its kind.
        EXPECT_EQ(fake.Texts(), c.message.isEmpty() ? QStringList() : QStringList(c.message)) << c.name;
    }
}

TEST_F(ItemBarTest, APastedNameWithAControlCharacterIsRefused)
{
    // Trimming would not remove these characters: the tab and the line break stand inside the
    // name, and \x01 at the end is not white space.
    for (const QString& pasted : {QStringLiteral("Form\t2"), QStringLiteral("Form\n2"), QStringLiteral("Form\x01")}) {
        fake.Clear();
        bar->m_editClass->setFocus();
        bar->m_editClass->setText(pasted);   // typing cannot give a control character; pasting can
        Enter(bar->m_editClass);
        EXPECT_EQ(fake.Texts(), QStringList({QStringLiteral(
                                    "A name may not contain a tab, a line break or any other control character")}));
        EXPECT_EQ(Names(bar->m_listClass), QStringList({"Form 1"}));
        // The table holds Form 1 plus the placeholder row that the list leaves out, so 2 means
        // nothing was inserted.
        EXPECT_EQ(db.Count("QX_TT_CLASS_TB"), 2);
    }
}

TEST_F(ItemBarTest, AnAddedNameGetsTheTablesDefaultsAndOtherListsStay)
{
    Type(bar->m_editClass, "Form 2");
    Enter(bar->m_editClass);
    EXPECT_GT(db.Scalar("select ID from QX_TT_CLASS_TB where Name = 'Form 2'").toInt(), 1);
    EXPECT_EQ(Names(bar->m_listSubject), QStringList({"Maths", "Art"}));
    EXPECT_EQ(Names(bar->m_listClass), QStringList({"Form 1", "Form 2"}));
}

TEST_F(ItemBarTest, AFailingAddShowsTheErrorAndEmptiesTheEditBox)
{
    db.Exec("drop table QX_TT_CLASS_TB");
    Type(bar->m_editClass, "Form 2");
    Enter(bar->m_editClass);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("QX_TT_CLASS_TB")) << fake.LastText().toStdString();
    EXPECT_TRUE(bar->m_editClass->text().isEmpty());
    // A failed add keeps the list as it was, unlike a failed fill, which leaves its list empty.
    EXPECT_EQ(Names(bar->m_listClass), QStringList({"Form 1"}));
}

TEST_F(ItemBarTest, PlacingWithNoTimetableOpenIsRefused)
{
    ASSERT_TRUE(app->m_arrOpenTitles.isEmpty());
    DoubleClickRow(bar->m_listTutor, 0);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText(), "No TimeTable is open");
    EXPECT_EQ(fake.messages.constLast().icon, Platform::Icon::Information);

    fake.Clear();
    bar->m_listSubject->setCurrentRow(1);
    Enter(bar->m_listSubject);
    EXPECT_EQ(fake.Texts(), QStringList({"No TimeTable is open"}));
}

TEST_F(ItemBarTest, TabCycleFollowsTheShownSections)
{
    // The full order is edit box, then list, section by section. The subject pair heads every
    // chain because no case hides it.
    const std::vector<QWidget*> all = {bar->m_editSubject, bar->m_listSubject, bar->m_editClass, bar->m_listClass,
                                       bar->m_editRoom,    bar->m_listRoom,    bar->m_editTutor, bar->m_listTutor};
    struct Chain {
        const char* name;
        bool cls, room, tutor;
        std::vector<QWidget*> expected;
    };
    const Chain chains[] = {
        {"all sections", true, true, true, all},
        {"class timetable", false, true, true,
         {bar->m_editSubject, bar->m_listSubject, bar->m_editRoom, bar->m_listRoom, bar->m_editTutor,
          bar->m_listTutor}},
        {"room timetable", true, false, true,
         {bar->m_editSubject, bar->m_listSubject, bar->m_editClass, bar->m_listClass, bar->m_editTutor,
          bar->m_listTutor}},
        // The hidden tutor edit never takes the focus: keys typed there would add names unseen.
        {"tutor timetable", true, true, false,
         {bar->m_editSubject, bar->m_listSubject, bar->m_editClass, bar->m_listClass, bar->m_editRoom,
          bar->m_listRoom}},
    };
    for (const Chain& c : chains) {
        bar->ShowClassSection(c.cls);
        bar->ShowRoomSection(c.room);
        bar->ShowTutorSection(c.tutor);
        bar->m_editSubject->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), bar->m_editSubject) << c.name;
        // Starts at 1 because the focus already sits on expected[0]; a chain of six widgets
        // therefore takes five Tab presses.
        for (size_t i = 1; i < c.expected.size(); ++i)
            EXPECT_EQ(TabFromFocus(), c.expected[i]) << c.name << " step " << i;
    }
}

TEST_F(ItemBarTest, WithNoTimetableOpenFourSectionsShareTheBarAndFollowItsSize)
{
    for (const QSize windowSize : {QSize(700, 500), QSize(800, 640)}) {
        docked->window->resize(windowSize);
        // Lets the pending resize reach the docked bar before its width and height are read.
        QApplication::processEvents();
        const int width = bar->widget()->width();
        const int quarter = bar->widget()->height() / 4;
        ASSERT_GT(quarter, 42);
        const ItemBarSection order[] = {ItemBarSection::Subject, ItemBarSection::Class, ItemBarSection::Room,
                                        ItemBarSection::Tutor};
        for (int k = 0; k < 4; ++k) {
            // Sections repeat every quarter - 4 pixels. With a bar 500 high, quarter is 125 and
            // the step 121, so the edit boxes start at 18, 139, 260 and 381. The first list runs
            // from 38 for 83 pixels and ends at 121, where the next section begins.
            EXPECT_EQ(bar->EditOf(order[k])->geometry(), QRect(5, 18 + k * (quarter - 4), width - 25, 18)) << k;
            EXPECT_EQ(bar->ListOf(order[k])->geometry(), QRect(5, 38 + k * (quarter - 4), width - 25, quarter - 42))
                << k;
        }
    }
}

TEST_F(ItemBarTest, AHiddenSectionLeavesNoGapAndNoLabel)
{
    bar->ShowClassSection(false);
    bar->RelayoutSections();
    QApplication::processEvents();
    const int quarter = bar->widget()->height() / 4;
    EXPECT_TRUE(bar->m_editClass->isHidden());
    EXPECT_TRUE(bar->m_listClass->isHidden());
    // Room moves up from the third place to the second, but the step still comes from a quarter of
    // the height: the spacing does not grow to fill the bar.
    EXPECT_EQ(bar->m_editRoom->y(), 18 + (quarter - 4));
    EXPECT_EQ(bar->m_editTutor->y(), 18 + 2 * (quarter - 4));

    // Labels are dark red, one per shown section, each right above its edit box.
    const QImage face = bar->widget()->grab().toImage();
    // Searches a strip 12 pixels high from y for one reddish pixel, meaning red exceeds both green
    // and blue by more than 40. Grey, black and white have equal channels and do not count, and
    // the height check keeps pixelColor inside the image.
    auto hasLabelAt = [&face](int y) {
        for (int row = y; row < y + 12 && row < face.height(); ++row)
            for (int x = 5; x < 60; ++x) {
                const QColor c = face.pixelColor(x, row);
                if (c.red() - c.green() > 40 && c.red() - c.blue() > 40)
                    return true;
            }
        return false;
    };
    const int step = quarter - 4;
    EXPECT_TRUE(hasLabelAt(0));
    EXPECT_TRUE(hasLabelAt(step));
    EXPECT_TRUE(hasLabelAt(2 * step));
    // With three sections shown the fourth place is vacant; a label left over from the old layout
    // would be found here.
    EXPECT_FALSE(hasLabelAt(3 * step));

    bar->ShowAllSections(true);
    bar->RelayoutSections();
    QApplication::processEvents();
    EXPECT_FALSE(bar->m_editClass->isHidden());
    EXPECT_EQ(bar->m_editClass->y(), 18 + (quarter - 4));
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ItemBarTest, HidingOrShowingASectionClosesTheBarUpAtOnce)
{
    // Positions are read straight after the calls, without processEvents, so the layout has to be
    // done before ShowClassSection returns.
    const int quarter = bar->widget()->height() / 4;
    bar->ShowClassSection(false);   // no separate layout call: the bar keeps controls and labels together
    EXPECT_EQ(bar->m_editRoom->y(), 18 + (quarter - 4));
    EXPECT_EQ(bar->m_editTutor->y(), 18 + 2 * (quarter - 4));
    bar->ShowClassSection(true);
    EXPECT_EQ(bar->m_editClass->y(), 18 + (quarter - 4));
    EXPECT_EQ(bar->m_editRoom->y(), 18 + 2 * (quarter - 4));
}
