#include "app/AboutDlg.h"
#include "app/AppDialogs.h"
#include "app/CreditsCtrl.h"
#include "app/TipOfTheDayDlg.h"
#include "TipsFolder.h"
#include "data/ProfileStore.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

using AppDialogsTest = AppFixture;

// Runs the action on the modal dialog that the next command brings up, then closes it;
// `seen` tells afterwards whether one came up.
void WhenModal(bool& seen, std::function<void(QDialog*)> action)
{
    seen = false;
    QTimer::singleShot(0, [&seen, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        action(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

}  // namespace

TEST(AppDialogsStart, OnlyAPlainStartShowsTheTip)
{
    struct Case {
        QStringList arguments;
        bool plain;
    };
    const Case cases[] = {
        {{"skedra"}, true},
        {{"skedra", "timetable.skd"}, true},
        {{"skedra", "/Embedding"}, false},
        {{"skedra", "-Embedding"}, false},
        {{"skedra", "/automation"}, false},
        {{"skedra", "file.skd", "-AUTOMATION"}, false},
        {{"skedra", "/Embeddings"}, true},
        {{"/Embedding"}, true},   // the program's own name is not a flag
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAppDialogs::IsPlainStart(c.arguments), c.plain) << c.arguments.join(' ').toStdString();
}

TEST_F(AppDialogsTest, AboutAndShowCreatorsSetTheModeAndShowTheBox)
{
    struct Case {
        std::function<void()> command;
        int mode;
        const char* firstLine;
    };
    const Case cases[] = {
        {[] { CAppDialogs::OnAppAbout(); }, 1, "Skedra Ver 3.1"},
        {[] { CAppDialogs::OnShowCreators(); }, 0, "Skedra"},
    };
    for (const Case& c : cases) {
        app->m_nAboutMode = 1 - c.mode;
        bool seen = false;
        QString first;
        int shownMode = -1;
        WhenModal(seen, [&](QDialog* dialog) {
            auto* about = qobject_cast<CAboutDlg*>(dialog);
            ASSERT_NE(about, nullptr);
            shownMode = about->Mode();
            first = about->m_ctlCredits->Lines().value(0).text;
            EXPECT_TRUE(about->m_ctlCredits->IsScrolling());
        });
        c.command();
        EXPECT_TRUE(seen);
        EXPECT_EQ(app->m_nAboutMode, c.mode);
        EXPECT_EQ(shownMode, c.mode);
        EXPECT_EQ(first, c.firstLine);
    }
}

// The tip the Tip of the Day dialog that the command brings up shows, or none when no dialog
// came up. With `turnOff` the user unchecks the box and closes the dialog.
std::optional<QString> TipShownBy(const std::function<void()>& command, bool turnOff = false)
{
    bool seen = false;
    QString shown;
    WhenModal(seen, [&](QDialog* dialog) {
        auto* tip = qobject_cast<CTipOfTheDayDlg*>(dialog);
        ASSERT_NE(tip, nullptr);
        shown = tip->m_lblTip->text();
        if (turnOff) {
            tip->m_chkStartup->setChecked(false);
            tip->accept();
        }
    });
    command();
    QCoreApplication::processEvents();
    return seen ? std::optional<QString>(shown) : std::nullopt;
}

TEST_F(AppDialogsTest, TipOfTheDayReadsTheTipsFileOfTheProgramFolder)
{
    TipsFolder tips;
    tips.Write("First tip\nSecond tip\n");
    GetProfileStore().WriteInt("Tip", "StartUp", 1);   // off at start-up, still there on demand
    EXPECT_EQ(TipShownBy([] { CAppDialogs::ShowTipOfTheDay(); }), "First tip");
}

TEST_F(AppDialogsTest, AtStartUpTheTipComesOnlyWhileTheBoxIsChecked)
{
    TipsFolder tips;
    tips.Write("First tip\nSecond tip\nThird tip\n");
    EXPECT_EQ(TipShownBy([] { CAppDialogs::ShowTipAtStartup(); }, true), "First tip");
    EXPECT_EQ(GetProfileStore().ReadInt("Tip", "StartUp", -1), 1);
    EXPECT_EQ(TipShownBy([] { CAppDialogs::ShowTipAtStartup(); }), std::nullopt) << "the next start shows no tip";
}
