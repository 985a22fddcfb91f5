/*
 * Drives the tip dialog as a user would, with a tips file in a temporary folder and a temporary
 * profile. The dialog reads a tip, shows it in a label and moves on with each press of Next Tip;
 * the place reached and the file's time stamp are kept in the profile under "Tip", and the next
 * opening goes on from there. The tests therefore open and destroy several dialogs in a row and
 * look at the profile in between. The start-up box, the focus after closing and the painted tip
 * area are checked too.
 */
#include "app/TipOfTheDayDlg.h"
#include "TipsFolder.h"
#include "controls/widgets/WidgetEvents.h"
#include "data/ProfileStore.h"
#include "support/AppFixture.h"
#include "timetable/ItemBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

// The first tip starts at byte 15, after the 14-byte comment line and the empty line, and the
// indented note follows at byte 25. The comment, the empty line and the note are not tips, so
// three tips remain.
const QByteArray kTips = "; Skedra tips\n\nFirst tip\n  an indented note\nSecond tip\nThird tip\n";

// Presses and releases the left button over the widget (at its left end for a check box, where
// its box is).
void Click(QWidget* widget)
{
    const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
    WidgetEvents::Click(widget, checkBox ? QPoint(8, widget->height() / 2) : widget->rect().center());
}

// The temporary tips folder is a member, so it outlives every dialog that a test body opens and is
// removed after the test.
class TipOfTheDayDlgTest : public AppFixture {
protected:
    // The caller owns the dialog. Its place in the file is in the profile by the time it has been
    // destroyed, so tests that read the profile or open a second dialog let the first one go out
    // of scope beforehand.
    std::unique_ptr<CTipOfTheDayDlg> Open() { return std::make_unique<CTipOfTheDayDlg>(nullptr, tips.Path()); }
    // Shows the dialog's tips one after another and closes it, as a user would.
    QStringList ShowTips(int nextPresses)
    {
        // The list returned has one entry more than there are presses, because the tip shown on
        // opening comes first. The dialog is destroyed on return, which lets the next call
        // continue after the last tip.
        auto dialog = Open();
        QStringList shown{dialog->m_lblTip->text()};
        for (int i = 0; i < nextPresses; ++i) {
            Click(dialog->m_btnNextTip);
            shown << dialog->m_lblTip->text();
        }
        return shown;
    }
    // The fallback is a number the program has no reason to store here, so a missing entry cannot
    // be mistaken for a stored one.
    int Profile(const char* entry, const int fallback = -99)
    {
        return GetProfileStore().ReadInt(QStringLiteral("Tip"), QLatin1String(entry), fallback);
    }

    TipsFolder tips;
};

}  // namespace

TEST_F(TipOfTheDayDlgTest, FirstRunShowsTheFirstTipWithTheBoxChecked)
{
    tips.Write(kTips, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    {
        auto dialog = Open();
        EXPECT_EQ(dialog->windowTitle(), "Tip of the Day");
        EXPECT_TRUE(dialog->m_bStartup);
        EXPECT_TRUE(dialog->m_chkStartup->isChecked());
        EXPECT_EQ(dialog->m_lblTip->text(), "First tip");
        EXPECT_EQ(dialog->m_lblTip->textFormat(), Qt::PlainText);
        EXPECT_TRUE(dialog->m_btnNextTip->isEnabled());
    }
    EXPECT_EQ(GetProfileStore().GetString("Tip", "TimeStamp"), "Tue Feb 03 04:05:06 2026");
    // For kTips this is byte 25, the end of the "First tip" line. The note found there is skipped
    // by the next search, not by the code that stores the place.
    EXPECT_EQ(Profile("FilePos"), kTips.indexOf("  an indented")) << "the place after the tip shown";
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TipOfTheDayDlgTest, EachOpeningGoesOnAfterTheLastTipShownAndWraps)
{
    tips.Write(kTips);
    EXPECT_EQ(ShowTips(1), (QStringList{"First tip", "Second tip"}));
    // The opening before this one ended on the second tip, so this one starts with the third. The
    // first press then reaches the end of the file and wraps to the first tip.
    EXPECT_EQ(ShowTips(2), (QStringList{"Third tip", "First tip", "Second tip"}));
    EXPECT_EQ(ShowTips(0), (QStringList{"Third tip"}));
}

TEST_F(TipOfTheDayDlgTest, AFileWrittenAgainStartsAtTheFirstTip)
{
    tips.Write(kTips, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    EXPECT_EQ(ShowTips(1), (QStringList{"First tip", "Second tip"}));
    // The new file is stamped one day later than the one the stored place belongs to, and the new
    // stamp must replace the old one in the profile.
    tips.Write("New first\nNew second\nNew third\n", QDateTime(QDate(2026, 2, 4), QTime(4, 5, 6)));
    EXPECT_EQ(ShowTips(0), (QStringList{"New first"}));
    EXPECT_EQ(GetProfileStore().GetString("Tip", "TimeStamp"), "Wed Feb 04 04:05:06 2026");
}

TEST_F(TipOfTheDayDlgTest, OneTipComesEveryTimeAndNextTipWrapsToIt)
{
    tips.Write("; one only\nThe only tip\n");
    // Each press searches from the end of the only tip, finds nothing there, wraps and meets the
    // same tip again.
    EXPECT_EQ(ShowTips(2), (QStringList{"The only tip", "The only tip", "The only tip"}));
    EXPECT_EQ(ShowTips(0), (QStringList{"The only tip"}));
}

TEST_F(TipOfTheDayDlgTest, AFileWithoutTipsEndsTheSearchWithAnEmptyTip)
{
    // Every line here is a comment or blank. A search that wrapped without limit would never
    // return, so it has to give up after coming round once and show an empty tip without a
    // message.
    tips.Write("; nothing but notes\n\n   \n\t\n");
    EXPECT_EQ(ShowTips(2), (QStringList{"", "", ""}));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TipOfTheDayDlgTest, WithoutTheFileTheDialogSaysSoAndNextTipIsOff)
{
    {
        auto dialog = Open();
        EXPECT_EQ(dialog->m_lblTip->text(), "Tips file does not exist in the prescribed directory");
        EXPECT_FALSE(dialog->m_btnNextTip->isEnabled());
        EXPECT_EQ(dialog->m_pStream, nullptr);
    }
    EXPECT_FALSE(GetProfileStore().Contains("Tip", "FilePos")) << "no place kept without a file";
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TipOfTheDayDlgTest, AStoredPlaceNoFileHasIsReportedAndTheFirstTipShown)
{
    tips.Write(kTips, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    // The stored stamp equals the file's own, so the stored place counts as belonging to this
    // file. Only the position itself, -20, is impossible; it leads to one message and a start from
    // the first tip.
    GetProfileStore().WriteString("Tip", "TimeStamp", "Tue Feb 03 04:05:06 2026");
    GetProfileStore().WriteInt("Tip", "FilePos", -20);
    auto dialog = Open();
    EXPECT_EQ(fake.Texts(), QStringList{"Trouble reading the tips file"});
    EXPECT_EQ(dialog->m_lblTip->text(), "First tip");
}

TEST_F(TipOfTheDayDlgTest, CloseStoresTheInverseOfTheBox)
{
    // The StartUp entry holds the opposite of the box: 0 for checked and 1 for unchecked. A
    // missing entry counts as checked.
    struct Case {
        const char* name;
        int storedBefore;   // -1: no entry
        bool toggleBox;
        bool close;         // false: Escape
        int storedAfter;    // -1: no entry
    };
    const Case cases[] = {
        {"unchecked and closed", -1, true, true, 1},
        {"left checked and closed", -1, false, true, 0},
        {"checked again and closed", 1, true, true, 0},
        {"left unchecked and closed", 1, false, true, 1},
        {"unchecked and escaped", 0, true, false, 0},
    };
    tips.Write(kTips);
    for (const Case& c : cases) {
        TempSettings own;   // each case starts from its own profile
        if (c.storedBefore >= 0)
            GetProfileStore().WriteInt("Tip", "StartUp", c.storedBefore);
        // Declared after the temporary profile and so destroyed before it: whatever the dialog
        // stores on its way out still goes to this case's profile.
        auto dialog = Open();
        // The dialog must be visible first, or the later check that it has closed would pass
        // without any click.
        dialog->show();
        EXPECT_EQ(dialog->m_chkStartup->isChecked(), c.storedBefore != 1) << c.name;
        if (c.toggleBox)
            Click(dialog->m_chkStartup);
        if (c.close) {
            Click(dialog->m_btnClose);
        } else {
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack. Escape closes the dialog without storing the box, which is why the last case
            // still finds its 0.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog.get(), &escape);
        }
        EXPECT_FALSE(dialog->isVisible()) << c.name;
        EXPECT_EQ(Profile("StartUp", -1), c.storedAfter) << c.name;
    }
}

TEST_F(TipOfTheDayDlgTest, NextTipKeepsWhatTheUserDidToTheBox)
{
    tips.Write(kTips);
    auto dialog = Open();
    Click(dialog->m_chkStartup);
    // Showing the next tip must not set the box again from the state read on opening, which was
    // checked.
    Click(dialog->m_btnNextTip);
    EXPECT_FALSE(dialog->m_chkStartup->isChecked());
    EXPECT_EQ(dialog->m_lblTip->text(), "Second tip");
}

TEST_F(TipOfTheDayDlgTest, CloseGivesTheFocusToTheItemBarsSubjectBox)
{
    tips.Write(kTips);
    CItemBar bar;
    bar.show();
    // The focus starts in another box, so finding it in the subject box proves that closing the
    // dialog moved it. The dialog is given no pointer to the bar and has to find it by itself.
    bar.m_editTutor->setFocus();
    auto dialog = Open();
    dialog->show();
    Click(dialog->m_btnClose);
    // focusWidget() names the bar's child that last took the focus, so the check does not depend
    // on which window is active.
    EXPECT_EQ(bar.focusWidget(), bar.m_editSubject);
}

TEST_F(TipOfTheDayDlgTest, TheTipAreaIsWhiteWithTheBulbAndTheHeading)
{
    tips.Write(kTips);
    auto dialog = Open();
    const QImage image = WidgetEvents::Paint(dialog.get());
    const QRect area = dialog->TipAreaRect();
    const QSize bulb = CTipOfTheDayDlg::LightBulb().size();
    // The sample points below are worked out from the bulb's size. With an empty picture they
    // would land somewhere else and the failures would mislead, so the test stops here.
    ASSERT_FALSE(bulb.isEmpty()) << "the bulb picture is among the program's pictures";
    // Below the bulb, left of the tip text: nothing but the white area.
    EXPECT_EQ(QColor(image.pixel(area.left() + 4, area.bottom() - 6)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(area.left() + bulb.width() / 2, area.bottom() - 30)), QColor(Qt::white));
    // The bulb's glass is yellow.
    const QColor glass(image.pixel(area.left() + bulb.width() / 2 + 4, area.top() + bulb.height() * 2 / 5));
    // White has a high red value as well; the low blue value is what tells the yellow glass from
    // the background.
    EXPECT_GT(glass.red(), 200);
    EXPECT_LT(glass.blue(), 200);
    // "Did you know..." is drawn in the band beside the bulb.
    int dark = 0;
    // Each pixel with a lightness below 100 adds one. Only a modest number is asked for, so the
    // check holds for different fonts and smoothing.
    for (int x = area.left() + bulb.width(); x < area.right(); ++x)
        for (int y = area.top(); y < area.top() + bulb.height(); ++y)
            dark += QColor(image.pixel(x, y)).lightness() < 100;
    EXPECT_GT(dark, 20);
    // The dialog around the area keeps its own colour.
    EXPECT_NE(QColor(image.pixel(area.right() + 4, dialog->height() - 4)), QColor(Qt::white));
}
