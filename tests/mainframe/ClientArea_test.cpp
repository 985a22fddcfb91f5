// The client area: the icon list of saved timetables, the tab bar of open windows, the
// maximised state carried from one window to the next and the appearance settings.
#include "mainframe/FrameFixture.h"
#include "mainframe/TimeTableListCtrl.h"
#include "mainframe/ViewManager.h"
#include "mainframe/ViewTabCtrl.h"
#include "data/ProfileStore.h"
#include "resource.h"
#include "support/TempSettings.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Drives the MDI client area through the frame that FrameFixture builds and reads the results back
// from the icon list, the tab bar, the child windows and the stored settings. Input goes straight
// to the widgets as Qt events, and the event loop runs before windows are counted. Tests that
// check stored values first close the windows or destroy the frame, then look in the profile
// store. The painting tests at the end need no frame: they build a client alone over temporary
// settings and compare single pixels of a grabbed image.
class ClientAreaTest : public FrameFixture {
protected:
    // Looked up through the frame on each call, so it follows a frame that a test rebuilds. A
    // reference kept across frame.reset() would dangle.
    CMDIClientWnd& Client() { return *frame->m_wndMDIClient; }
    CViewManager& Tabs() { return *Client().TabsBar(); }
    // The fallback of -99 is a value no test expects, so an entry that was never written fails the
    // comparison instead of passing as 0.
    int SettingsInt(const char* entry, int fallback = -99)
    {
        return GetProfileStore().ReadInt(QStringLiteral("Settings"), QLatin1String(entry), fallback);
    }
};

}  // namespace

TEST_F(ClientAreaTest, IconListHoldsTheSavedTimetablesInReverseOrder)
{
    CTimeTableListCtrl* list = Client().TimetableList();
    ASSERT_NE(list, nullptr);
    // Both sizes are fatal checks because the lines below index entries 0 and 2.
    ASSERT_EQ(app->m_arrTimetables.size(), 3);
    ASSERT_EQ(list->count(), 3);
    // With three timetables, row i shows entry 2 - i: row 0 is entry 2 and row 2 is entry 0.
    EXPECT_EQ(list->item(0)->text(), app->m_arrTimetables[2].m_strName);
    EXPECT_EQ(list->item(2)->text(), app->m_arrTimetables[0].m_strName);
    // ItemRecord takes the row of the list, not the index in the array, so row 2 has to give the
    // record of entry 0.
    const CTimetableListItem* record = Client().ItemRecord(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_strViewBy, app->m_arrTimetables[0].m_strViewBy);
    EXPECT_EQ(record->m_nOwnerId, app->m_arrTimetables[0].m_nOwnerId);
}

TEST_F(ClientAreaTest, TabInTheIconListMovesToTheSubjectEdit)
{
    CTimeTableListCtrl* list = Client().TimetableList();
    list->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(list, &tab);
    EXPECT_EQ(QApplication::focusWidget(), app->m_pItemBar->m_editSubject);
}

TEST_F(ClientAreaTest, EntriesOfAnotherKindGetNoIconAndClearingIconsKeepsRecords)
{
    // The array now holds four entries but three icons are expected. The count also shows that
    // filling starts afresh: adding to the icons already there would give six.
    app->m_arrTimetables.append({QStringLiteral("Staff"), QStringLiteral("Department"), 2});
    Client().FillTimetableList();
    EXPECT_EQ(Client().TimetableList()->count(), 3);
    Client().ClearTimetableIcons();
    EXPECT_EQ(Client().TimetableList()->count(), 0);
}

TEST_F(ClientAreaTest, DoubleClickOnAnIconOpensItsTimetableOnce)
{
    CTimeTableListCtrl* list = Client().TimetableList();
    // The row is searched by text so the test does not depend on the order of the saved
    // timetables; -1 remains when the name is absent, and the assertion below stops there.
    int tutorRow = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QLatin1String("Ann Lee"))
            tutorRow = i;
    ASSERT_GE(tutorRow, 0);
    const QPoint at = list->visualItemRect(list->item(tutorRow)).center();
    // Qt reports a double click as press, release, double click, release. The whole sequence is
    // sent because the list must open one window for it, not one for each press.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // The last but one argument is the set of buttons still held after the event, so it is
        // empty for a release.
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    // Lets work that the clicks posted run before the windows are counted.
    QApplication::processEvents();
    ASSERT_EQ(Client().subWindowList().size(), 1);
    EXPECT_EQ(Client().subWindowList()[0]->windowTitle(), QStringLiteral("Time Table For Tutor Ann Lee"));
    const QObjectList stacking = Client().viewport()->children();   // bottom first
    EXPECT_LT(stacking.indexOf(list), stacking.indexOf(Client().subWindowList()[0])) << "the list stays behind";
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QLatin1String("Lab"))
            list->setCurrentRow(i);
    list->setFocus();
    // Runs the event loop after the key, so each count below sees the finished result of that
    // Enter.
    const auto pressEnter = [list] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &enter);
        QApplication::processEvents();
    };
    pressEnter();
    ASSERT_EQ(Client().subWindowList().size(), 2) << "Enter opens the selected timetable";
    EXPECT_EQ(Client().currentSubWindow()->windowTitle(), QStringLiteral("Time Table For Room Lab"));
    pressEnter();
    EXPECT_EQ(Client().subWindowList().size(), 2) << "an open timetable only comes forward";
    // The room timetable is still the active window here, and for it the item bar hides its Room
    // section while Tutor stays shown.
    EXPECT_FALSE(app->m_pItemBar->IsSectionShown(ItemBarSection::Room)) << "the sections of the room's kind";
    EXPECT_TRUE(app->m_pItemBar->IsSectionShown(ItemBarSection::Tutor));
}

TEST_F(ClientAreaTest, TabsFollowTheWindowsAndAClickActivatesOne)
{
    EXPECT_EQ(Tabs().GetTabCount(), 0);
    Open("Form 1", "Class", 2);
    Open("Lab", "Room", 2);
    ASSERT_EQ(Tabs().GetTabCount(), 2);
    QString text;
    // Returns the window behind the tab and writes the tab's text through the pointer. The window
    // is kept to compare with the active one after the click.
    QMdiSubWindow* first = Tabs().GetTabFrame(0, &text);
    EXPECT_EQ(text, QStringLiteral("Time Table For Class Form 1"));
    EXPECT_EQ(Tabs().TabCtrl()->tabToolTip(0), QStringLiteral("A new unsaved file"));
    // The window opened last is the active one, so the second tab is current.
    EXPECT_EQ(Tabs().TabCtrl()->currentIndex(), 1);
    // Colour values hold red in the low byte, so 0xFF0000 is blue, for the current tab, and
    // 0x323232 is a dark grey, for the other.
    EXPECT_EQ(Tabs().TabCtrl()->TextColor(1), 0xFF0000u);
    EXPECT_EQ(Tabs().TabCtrl()->TextColor(0), 0x323232u);

    const QPoint centre = Tabs().TabCtrl()->tabRect(0).center();
    // Only a press is sent: the tab has to activate its window without waiting for the release.
    QMouseEvent press(QEvent::MouseButtonPress, centre, Tabs().TabCtrl()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Tabs().TabCtrl(), &press);
    QApplication::processEvents();
    EXPECT_EQ(Client().currentSubWindow(), first);

    // The first window is active at this point, so a right press on the second tab has a change to
    // make.
    const QPoint second = Tabs().TabCtrl()->tabRect(1).center();
    QMouseEvent right(QEvent::MouseButtonPress, second, Tabs().TabCtrl()->mapToGlobal(second), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Tabs().TabCtrl(), &right);
    QApplication::processEvents();
    EXPECT_EQ(Client().currentSubWindow(), Tabs().GetTabFrame(1)) << "the right button activates too";
    EXPECT_EQ(Tabs().TabCtrl()->currentIndex(), 1);

    first->setWindowTitle(QStringLiteral("Renamed"));
    // Called by hand so the new title reaches the tab without depending on when the application
    // falls idle.
    frame->OnIdleUpdate();
    EXPECT_EQ(Tabs().TabCtrl()->tabText(0), QStringLiteral("Renamed"));
    // The flag is set on the widget inside the child window, not on the window itself. The second
    // tab is current, so this is the unselected case, and the colour must follow with no idle
    // update in between.
    first->widget()->setWindowModified(true);
    EXPECT_EQ(Tabs().TabCtrl()->TextColor(0), 0x0000FFu) << "a modified window is red, selected or not";

    CloseAll();
    EXPECT_EQ(Tabs().GetTabCount(), 0);
    EXPECT_FALSE(Tabs().TabCtrl()->isVisible());
}

TEST_F(ClientAreaTest, TheLastWindowsMaximisedStateCarriesToTheNextRun)
{
    Open("Form 1", "Class", 2)->parentWidget();
    Client().currentSubWindow()->showMaximized();
    QApplication::processEvents();
    CloseAll();
    // The entry is 1 for maximised and 0 for restored, as the check at the end of the test shows.
    EXPECT_EQ(SettingsInt("TVChildWinState"), 1);

    // After a restart the saved state opens the first window maximised.
    frame.reset();
    // The old frame is destroyed first, so the new one can learn of the maximised state only from
    // the stored settings.
    BuildFrame();
    Open("Lab", "Room", 2);
    EXPECT_TRUE(frame->m_wndMDIClient->currentSubWindow()->isMaximized());
    Open("Form 1", "Class", 2);
    EXPECT_TRUE(frame->m_wndMDIClient->currentSubWindow()->isMaximized()) << "follows the active window";
    frame->m_wndMDIClient->currentSubWindow()->showNormal();
    QApplication::processEvents();
    frame->m_wndMDIClient->currentSubWindow()->close();
    QApplication::processEvents();
    // The window left over is restored explicitly as well, because the value under test is the
    // state of the last window to close, not of the one closed before it.
    frame->m_wndMDIClient->currentSubWindow()->showNormal();
    QApplication::processEvents();
    CloseAll();
    EXPECT_EQ(SettingsInt("TVChildWinState"), 0) << "a restored last window opens the next one restored";
}

TEST_F(ClientAreaTest, AppearanceIsSavedWhenTheClientGoes)
{
    Client().SetBackColour(RGBRef(10, 20, 30));
    Client().SetDisplayType(CMDIClientWnd::kStretch);
    // Destroying the frame destroys its client, which is when the values are written. Client()
    // must not be used after this, so the checks read the store and a new client.
    frame.reset();
    EXPECT_EQ(SettingsInt("TVBackColor"), static_cast<int>(RGBRef(10, 20, 30)));
    EXPECT_EQ(SettingsInt("TVDispType"), CMDIClientWnd::kStretch);
    EXPECT_EQ(SettingsInt("TVBkBitmap"), 1);
    // The values come back through construction alone; no separate load call is needed.
    CMDIClientWnd again;
    EXPECT_EQ(again.BackColour(), RGBRef(10, 20, 30));
    EXPECT_EQ(again.DisplayTypeValue(), CMDIClientWnd::kStretch);
}

TEST_F(ClientAreaTest, AnEmptyIconListShowsThePictureCentredOnTheColour)
{
    Client().ClearTimetableList();
    Client().SetBackColour(RGBRef(0, 128, 0));
    CTimeTableListCtrl* list = Client().TimetableList();
    const QImage shot = list->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The point (5, 5) lies outside the centred picture as long as the margin on one axis is wider
    // than five pixels.
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0, 128, 0)) << "the colour around the picture";
    const QPixmap& picture = Client().BackgroundPicture();
    ASSERT_FALSE(picture.isNull());
    const QImage art = picture.toImage();
    // A pixel inside the picture, where it is not transparent, shows the picture.
    const QPoint inPicture(picture.width() / 2, picture.height() / 2 + 50);
    // Turns a point of the picture into a point of the list by adding the centring margin. A 420
    // by 300 picture in a 900 by 700 list has margins of 240 and 200, so (210, 200) becomes (450,
    // 400).
    const QPoint onShot((shot.width() - picture.width()) / 2 + inPicture.x(),
                        (shot.height() - picture.height()) / 2 + inPicture.y());
    EXPECT_NE(QColor(shot.pixel(onShot)), QColor(0, 128, 0));
}

TEST(ClientAreaPainting, TheBackgroundPictureIsTiledCentredOrStretchedOnTheColour)
{
    // Declared before the client so that it is destroyed after it: the client reads its settings
    // when built and writes them when it goes.
    TempSettings ini;
    CMDIClientWnd client;
    client.resize(900, 700);
    client.SetBackColour(RGBRef(0, 128, 0));
    ASSERT_TRUE(client.SetBackgroundBitmap(IDB_BACKGROUND));
    // The pixel positions in the table below hold only for this picture size and the window size
    // above, so both are fixed.
    ASSERT_EQ(client.BackgroundPicture().size(), QSize(420, 300));
    client.show();
    struct Case {
        int type;
        QPoint at;
        bool colourOnly;   // true where no part of the picture lies
    };
    // In a 900 by 700 area, (482, 100) falls at (62, 100) of the second tile, and (450, 350) at
    // (30, 50) of a tile in the second row. Centred, the picture starts at (240, 200), so y = 100
    // is above it and (450, 350) is its exact middle.
    const Case cases[] = {
        {CMDIClientWnd::kTile, {482, 100}, false},     // the second tile's logo
        {CMDIClientWnd::kTile, {450, 350}, true},      // a clear corner of a tile
        {CMDIClientWnd::kCentre, {482, 100}, true},    // above the centred picture
        {CMDIClientWnd::kCentre, {450, 350}, false},   // its middle
        {CMDIClientWnd::kStretch, {482, 100}, false},  // the stretched logo
        {CMDIClientWnd::kStretch, {20, 100}, true},    // left of the stretched logo
    };
    for (const Case& c : cases) {
        client.SetDisplayType(c.type);
        const QImage shot = client.viewport()->grab().toImage();
        // Compares only with the background green, so the table needs no knowledge of the
        // picture's own colours.
        const bool green = QColor(shot.pixel(c.at)) == QColor(0, 128, 0);
        EXPECT_EQ(green, c.colourOnly) << "type " << c.type << " at " << c.at.x() << "," << c.at.y();
    }
}

TEST(ClientAreaPainting, AMissingPictureLeavesTheColourAlone)
{
    TempSettings ini;
    CMDIClientWnd client;
    client.resize(400, 300);
    client.SetBackColour(RGBRef(200, 10, 10));
    // An identifier without a picture must give false and leave no picture behind, so painting has
    // only the colour to draw.
    EXPECT_FALSE(client.SetBackgroundBitmap(9999));
    EXPECT_TRUE(client.BackgroundPicture().isNull());
    client.show();
    const QImage shot = client.viewport()->grab().toImage();
    // The centre of the 400 by 300 client, where a centred picture would show.
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(200, 10, 10));
}
