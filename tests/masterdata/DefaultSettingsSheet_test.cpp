// The Default Settings sheet with its General Settings and Preference Settings pages,
// driven through the real sheet: what the pages show, what they change at once and what
// OK stores in the database's defaults row and in "Local Settings".
#include "app/DatabaseFileBackup.h"
#include "app/NameCheck.h"
#include "controls/widgets/ColorComboBox.h"
#include "data/ProfileStore.h"
#include "controls/widgets/TextLabel.h"
#include "masterdata/DefaultSettingsDriver.h"
#include "masterdata/DefaultSettingsSheet.h"
#include "masterdata/GeneralSettingsPage.h"
#include "masterdata/MasterDataWorld.h"
#include "masterdata/PreferenceSettingsPage.h"
#include "support/AppFixture.h"
#include "wizards/WizardArt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <memory>

using namespace DefaultSettingsDriver;
using masterdata_test::WhenModal;

namespace {

// Compares three places with the pages: app holds the settings of the running program, db the
// defaults row, and the profile store the values kept per user. The sheet is a member, so its
// pages and its result can still be read after OK or Cancel has ended it.
class DefaultSettingsTest : public AppFixture {
protected:
    void TearDown() override
    {
        // The sheet goes first. As a member it would otherwise live until the fixture's
        // destructor, past the base TearDown that ends the surroundings its widgets work in.
        sheet.reset();
        AppFixture::TearDown();
    }

    void OpenSheet()
    {
        // Replaces any earlier sheet, so edits left on its pages are dropped and the new pages
        // start from the current settings.
        sheet = std::make_unique<CDefaultSettingsSheet>();
        sheet->show();
        QApplication::processEvents();
        // Cleared last, so the tests see just the messages raised after opening. They queue their
        // folder answers after this call.
        fake.Clear();
    }

    // Changes the page through a real press and release on the second tab, so the sheet's own
    // switching code runs. A failed assertion here leaves this helper alone; the calling test
    // carries on.
    void ShowPreferenceTab()
    {
        QTabBar* tabs = sheet->TabBar();
        const QPoint at = tabs->tabRect(1).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tabs, &release);
        QApplication::processEvents();
        ASSERT_EQ(sheet->GetActivePage(), Preference());
    }

    void StoreDefaultsRow(int autoBackup, const QString& folder, int compact)
    {
        // Adds a row and replaces none, so a test that wants other values has to delete the old
        // row first. The folder goes into the statement as it stands and must therefore hold no
        // apostrophe.
        db.Exec(QStringLiteral("insert into QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup, Backup_Path, Compact_Database, "
                               "Image_Path) values (%1, '%2', %3, '')").arg(autoBackup).arg(folder).arg(compact));
        // Brings the row into the running settings, which the next sheet shows.
        ASSERT_TRUE(app->LoadDefaultSettings());
    }

    // The stored defaults row: Auto_Backup, Backup_Path, Compact_Database.
    QVariantList StoredDefaults() const
    {
        return {db.Scalar(QStringLiteral("select Auto_Backup from QX_TT_DEFAULT_SETTINGS_TB")),
                db.Scalar(QStringLiteral("select Backup_Path from QX_TT_DEFAULT_SETTINGS_TB")),
                db.Scalar(QStringLiteral("select Compact_Database from QX_TT_DEFAULT_SETTINGS_TB"))};
    }

    CGeneralSettingsPage* General() const { return sheet->m_pageGeneral.get(); }
    CPreferenceSettingsPage* Preference() const { return sheet->m_pagePreference.get(); }
    // Gives a reference into the live settings: a test can set a style through it before opening
    // the sheet and read the applied one after OK. It is looked up afresh on each call, so it also
    // works after m_Settings has been replaced.
    ElementStyle& Style(ElementIndex index) { return app->m_Settings.m_ElementStyles[index]; }

    std::unique_ptr<CDefaultSettingsSheet> sheet;
};

// ---------------------------------------------------------------- General Settings

TEST_F(DefaultSettingsTest, GeneralPageShowsTheStoredDefaults)
{
    struct Case { int autoBackup; int compact; bool backupShown; bool compactShown; };
    // -1 is the database's Yes and 0 its No. The two mixed rows would catch a page that swaps the
    // boxes, which equal values can't show.
    const Case cases[] = {{-1, -1, true, true}, {0, 0, false, false}, {-1, 0, true, false}, {0, -1, false, true}};
    for (const Case& c : cases) {
        // StoreDefaultsRow only inserts, so without this the row of the previous case would still
        // be there to be read.
        db.Exec(QStringLiteral("delete from QX_TT_DEFAULT_SETTINGS_TB"));
        StoreDefaultsRow(c.autoBackup, QStringLiteral("/srv/backups"), c.compact);
        OpenSheet();
        EXPECT_EQ(General()->m_chkAutoBackup->isChecked(), c.backupShown) << c.autoBackup;
        EXPECT_EQ(General()->m_chkAutoCompact->isChecked(), c.compactShown) << c.compact;
        EXPECT_EQ(General()->m_editBackupPath->text(), QStringLiteral("/srv/backups"));
        EXPECT_EQ(General()->m_editDbPath->text(), db.Path());
    }
}

TEST_F(DefaultSettingsTest, CheckBoxesTakeEffectAndAreStoredOnOk)
{
    StoreDefaultsRow(0, QStringLiteral("/srv/backups"), 0);
    OpenSheet();
    EXPECT_FALSE(sheet->ApplyButton()->isEnabled());
    General()->m_chkAutoBackup->click();
    General()->m_chkAutoCompact->click();
    // The clicks change the page alone. The running settings keep their old values until OK, which
    // is what lets Cancel drop the changes.
    EXPECT_EQ(app->m_Settings.m_bAutoBackup, 0);
    EXPECT_EQ(app->m_Settings.m_bCompactDatabase, 0);
    EXPECT_TRUE(sheet->ApplyButton()->isEnabled());

    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdOk);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // OK must update the row that is there and not add a second one, or later reads could meet
    // either of them.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB")), 1);
    const QVariantList stored = StoredDefaults();
    // Tested as not 0, so it doesn't matter which number the database returns for Yes.
    EXPECT_NE(stored.at(0).toInt(), 0);
    EXPECT_NE(stored.at(2).toInt(), 0);
    ASSERT_TRUE(app->LoadDefaultSettings());
    EXPECT_NE(app->m_Settings.m_bAutoBackup, 0);

    // Unticking stores No again.
    OpenSheet();
    General()->m_chkAutoBackup->click();
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(StoredDefaults().at(0).toInt(), 0);
    // The compact flag was not touched this time and must come through the second save. The row is
    // read again because stored still holds the values of the first one.
    EXPECT_NE(StoredDefaults().at(2).toInt(), 0);
}

TEST_F(DefaultSettingsTest, CancelLeavesTheSettingsAsTheyWereForTheRunAndForALaterOk)
{
    StoreDefaultsRow(0, QStringLiteral("/srv/backups"), 0);
    // A copy by value, taken before the sheet opens, so nothing the pages do can alter what the
    // results are compared with.
    const AppSettings before = app->m_Settings;
    OpenSheet();
    General()->m_chkAutoBackup->click();
    General()->m_chkAutoCompact->click();
    fake.folders.push_back({2, ini.Folder()});
    General()->m_btnBrowse->click();
    // With this tab shown, both pages hold pending changes when Cancel is pressed.
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    UserPicks(page->m_cboFont, QStringLiteral("Times New Roman"));
    UserPicks(page->m_cboSize, QStringLiteral("14"));
    page->m_chkLoadList->click();
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Cancel));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdCancel);
    EXPECT_EQ(app->m_Settings.m_bAutoBackup, 0);
    EXPECT_EQ(app->m_Settings.m_bCompactDatabase, 0);
    EXPECT_EQ(app->m_Settings.m_strBackupPath, QStringLiteral("/srv/backups"));
    EXPECT_EQ(app->m_Settings.m_Preferences.m_bLoadTimetableList, before.m_Preferences.m_bLoadTimetableList);
    EXPECT_EQ(Style(kRowHeaderElement).m_strFont, before.m_ElementStyles[kRowHeaderElement].m_strFont);
    EXPECT_EQ(Style(kRowHeaderElement).m_nSize, before.m_ElementStyles[kRowHeaderElement].m_nSize);
    EXPECT_EQ(StoredDefaults().at(0).toInt(), 0);

    // A later OK on the General page alone stores none of the cancelled changes.
    OpenSheet();
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    // Wiping the settings in memory makes the two loads supply the values. Otherwise the checks
    // could pass on what memory still held while storage had the cancelled changes.
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadLocalSettings());
    ASSERT_TRUE(app->LoadDefaultSettings());
    EXPECT_EQ(app->m_Settings.m_Preferences.m_bLoadTimetableList, before.m_Preferences.m_bLoadTimetableList);
    EXPECT_EQ(Style(kRowHeaderElement).m_strFont, before.m_ElementStyles[kRowHeaderElement].m_strFont);
    EXPECT_EQ(Style(kRowHeaderElement).m_nSize, before.m_ElementStyles[kRowHeaderElement].m_nSize);
    const QVariantList stored = StoredDefaults();
    EXPECT_EQ(stored.at(0).toInt(), 0);
    EXPECT_EQ(stored.at(1).toString(), QStringLiteral("/srv/backups"));
    EXPECT_EQ(stored.at(2).toInt(), 0);
}

TEST_F(DefaultSettingsTest, BrowseTakesTheChosenFolderOnly)
{
    // shownAfter is the path expected in the edit box, and box is the expected message text, empty
    // where none may appear.
    struct Case {
        const char* name;
        Platform::FolderResult answer;
        QString shownAfter;
        QString box;
    };
    const QString before = QStringLiteral("/srv/old");
    const QString chosen = QDir(ini.Folder()).filePath(QStringLiteral("backups"));
    // An apostrophe ends an SQL text and a percent sign can be taken for a placeholder, so this
    // name comes back whole only if it is handled as plain data on its way to the box, the
    // database and back.
    const QString odd = QDir(ini.Folder()).filePath(QStringLiteral("it's 100% %s \"backups\""));
    // The number in each answer tells how the folder dialog ended: 0 for cancelled, 1 for an item
    // without a path, 2 for a folder chosen.
    const Case cases[] = {
        {"cancelled", {0, {}}, before, {}},
        {"no file-system path", {1, {}}, before, QStringLiteral("The shell did not return a path for the selected item!")},
        {"folder with quotes and percent signs", {2, odd}, odd, {}},
        {"folder chosen", {2, chosen}, chosen, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from the old path, and the new sheet takes it up, so the folder picked
        // in one case doesn't reach the next.
        app->m_Settings.m_strBackupPath = before;
        OpenSheet();
        fake.folders.push_back(c.answer);
        General()->m_btnBrowse->click();
        EXPECT_EQ(fake.folderTitles.last(), QStringLiteral("Select the Backup Folder")) << c.name;
        // The shown folder no longer exists: the dialog opens in the home folder.
        EXPECT_EQ(fake.folderStarts.last(), QDir::homePath()) << c.name;
        EXPECT_EQ(General()->m_editBackupPath->text(), c.shownAfter) << c.name;
        EXPECT_EQ(app->m_Settings.m_strBackupPath, before) << c.name;   // taken on OK
        // Holds for the cancelled case too: pressing Browse marks the page as changed whatever the
        // answer.
        EXPECT_TRUE(General()->IsModified()) << c.name;
        EXPECT_EQ(fake.LastText(), c.box) << c.name;
        // The last message may be read only if there is one; the cases without a box have an empty
        // list.
        if (!c.box.isEmpty()) {
            EXPECT_EQ(fake.messages.last().caption, QStringLiteral("Uh Oh"));
            EXPECT_EQ(fake.messages.last().icon, Platform::Icon::Error);
        }
    }
    // OK acts on the sheet left open by the last case, so "folder chosen" must stay last for this
    // path to be the one stored.
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(StoredDefaults().at(1).toString(), chosen);

    // A folder whose name holds quotes and percent signs is stored exactly.
    ASSERT_TRUE(QDir().mkpath(chosen));
    // The stored path is now that of a folder that exists, so the dialog can start there. In the
    // loop above /srv/old was missing and it started in the home folder.
    OpenSheet();
    fake.folders.push_back({2, odd});
    General()->m_btnBrowse->click();
    EXPECT_EQ(fake.folderStarts.last(), chosen) << "the dialog opens in the backup folder shown";
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(StoredDefaults().at(1).toString(), odd);
    // Loading once more checks the way back, since reading the column alone would not show whether
    // the program takes in the odd name unchanged.
    ASSERT_TRUE(app->LoadDefaultSettings());
    EXPECT_EQ(app->m_Settings.m_strBackupPath, odd);
}

TEST_F(DefaultSettingsTest, AFolderWhoseBackupWouldBeTheDatabaseItselfIsRefused)
{
    // The close of the main window copies the database to <folder>/Skedra.mdb.
    const QString folder = QDir(ini.Folder()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString database = QDir(folder).filePath(QStringLiteral("Skedra.mdb"));
    ASSERT_TRUE(QFile::copy(db.Path(), database));
    struct Case { QString folder; QString databasePath; bool refused; };
    // A folder is refused when the backup file in it would be the database in use. The first three
    // rows name one folder in different ways: plain, with a closing slash, and out and back in
    // through "..", so comparing the bare texts would not do. In the last two, the folder or the
    // database lies elsewhere, and the copy would not land on its source.
    const Case cases[] = {
        {folder, database, true},
        {folder + QStringLiteral("/"), database, true},
        {folder + QStringLiteral("/../data"), database, true},
        {ini.Folder(), database, false},
        {folder, db.Path(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDatabaseFileBackup::IsDatabaseBackupTarget(c.folder, c.databasePath), c.refused)
            << c.folder.toStdString() << " " << c.databasePath.toStdString();

    // Makes the copy in the data folder count as the database in use, so that choosing this folder
    // meets the clash.
    app->m_DbRegistry.m_strDbPath = database;
    app->m_Settings.m_strBackupPath = QStringLiteral("/srv/old");
    OpenSheet();
    fake.folders.push_back({2, folder});
    General()->m_btnBrowse->click();
    // The refusal comes at Browse already, before OK is pressed.
    EXPECT_EQ(fake.LastText(), QStringLiteral("Database Path and Backup path are same, Please change the Backup path"));
    EXPECT_EQ(app->m_Settings.m_strBackupPath, QStringLiteral("/srv/old"));
}

TEST_F(DefaultSettingsTest, CompactDatabaseReportsOnlyASuccessfulCompaction)
{
    OpenSheet();
    // This row shows that the data is still there after the compaction, and the check before it
    // that the connection is open again.
    db.Exec(QStringLiteral("insert into QX_TT_CLASS_TB (Name) values ('Form 1')"));
    General()->m_btnCompact->click();
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Database Compacted")});
    EXPECT_TRUE(app->m_Connection.IsOpen());
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_CLASS_TB where Name = 'Form 1'")), 1);

    // A closed database whose folder is gone cannot be opened for the compaction.
    fake.Clear();
    // The connection is closed first, so the compaction has to work from the strings set next.
    // Both are changed because the connection string is put together from the provider and the
    // data source, and would otherwise keep the old path.
    app->m_Connection.Close();
    app->m_strDataSource = QStringLiteral("Data Source=") + ini.Folder() + QStringLiteral("/gone/Skedra.mdb");
    app->m_strConnection = app->m_strProvider + app->m_strDataSource;
    General()->m_btnCompact->click();
    // The wording of the error is left open: some message must appear, and none may claim success.
    ASSERT_FALSE(fake.messages.isEmpty());
    EXPECT_FALSE(fake.Texts().contains(QStringLiteral("Database Compacted"))) << fake.LastText().toStdString();
}

TEST_F(DefaultSettingsTest, NoAutomaticBackupAndNoFolderApplyWithoutComplaint)
{
    // An empty folder is acceptable as long as the automatic backup is off; with it on, the same
    // press is refused, as a later test shows.
    app->m_Settings.m_bAutoBackup = 0;
    app->m_Settings.m_strBackupPath.clear();
    OpenSheet();
    // Visiting the second tab puts both pages up before OK, so a complaint from either one would
    // show.
    ShowPreferenceTab();
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdOk);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB")), 1);
}

TEST_F(DefaultSettingsTest, OutsideTheWizardThePagesKeepTheirPlaceTabsAndEmptyTitles)
{
    OpenSheet();
    ShowPreferenceTab();
    EXPECT_TRUE(sheet->TabBar()->isVisible());
    EXPECT_EQ(sheet->TabBar()->count(), 2);
    EXPECT_EQ(sheet->TabBar()->tabText(0), QStringLiteral("General Settings"));
    EXPECT_EQ(sheet->TabBar()->tabText(1), QStringLiteral("Preference Settings"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Default Settings"));
    // The casts give both pointers one common type, which the braced list needs.
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(General()), static_cast<CPropertyPage*>(Preference())}) {
        EXPECT_EQ(page->contentsMargins(), QMargins());
        // Goes sideways from the property page to the wizard interface that the same object also
        // has. It gives null if a page lacks that interface, hence the fatal check before its use.
        auto* info = dynamic_cast<CWizardPageInfo*>(page);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->GetPageTitle().isEmpty());
        EXPECT_TRUE(info->GetPageText().isEmpty());
    }
    // The label exists here as well, but stays hidden outside the wizard.
    EXPECT_FALSE(General()->m_lblHeading->isVisible());
}

TEST_F(DefaultSettingsTest, TheCommandRunsTheSheetOnItsGeneralTab)
{
    // Needed because the tick set below calls for a folder: without one OK would be refused and
    // the sheet would stay open.
    app->m_Settings.m_strBackupPath = QStringLiteral("/srv/backups");
    QStringList tabs;
    // Has to be set up before Run, which doesn't return until the sheet is closed. The checks
    // therefore run inside this function while the sheet is up, and its OK press is what lets Run
    // come back.
    WhenModal([&tabs](QWidget* modal) {
        auto* shown = qobject_cast<CDefaultSettingsSheet*>(modal);
        ASSERT_TRUE(shown);
        for (int i = 0; i < shown->TabBar()->count(); ++i)
            tabs << shown->TabBar()->tabText(i);
        ASSERT_EQ(shown->GetActivePage(), shown->m_pageGeneral.get());
        shown->m_pageGeneral->m_chkAutoBackup->click();
        shown->PressButton(CPropertySheet::Button::Ok);
    });
    EXPECT_EQ(CDefaultSettingsSheet::Run(nullptr), CPropertySheet::kIdOk);
    // The extra brackets keep the macro from taking the comma in the list as the end of an
    // argument.
    EXPECT_EQ(tabs, (QStringList{"General Settings", "Preference Settings"}));
    EXPECT_NE(StoredDefaults().at(0).toInt(), 0);
}

// An automatic backup needs a folder: the close of the main window would have nowhere to
// put the copy. Apply, OK and both tabs refuse it alike; nothing is stored.
TEST_F(DefaultSettingsTest, AutomaticBackupWithoutAFolderIsRefused)
{
    StoreDefaultsRow(0, QString(), 0);
    // Two buttons and two starting tabs give four rounds, each with a new sheet.
    for (const CPropertySheet::Button button : {CPropertySheet::Button::Ok, CPropertySheet::Button::Apply}) {
        for (const bool fromPreferences : {false, true}) {
            SCOPED_TRACE(fromPreferences ? "from the Preference tab" : "from the General tab");
            OpenSheet();
            General()->m_chkAutoBackup->click();
            if (fromPreferences)
                ShowPreferenceTab();
            // The result isn't checked here because the press is meant to be refused; the message
            // and the unchanged row show that it was.
            sheet->PressButton(button);
            EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select the Backup Folder")});
            EXPECT_EQ(sheet->Result(), 0) << "the sheet stays open";
            // From the Preference tab the refusal also brings the General page to the front, where
            // the missing folder can be chosen.
            EXPECT_EQ(sheet->GetActivePage(), General());
            EXPECT_EQ(StoredDefaults().at(0).toInt(), 0);
            // With a folder chosen the same press stores it.
            fake.Clear();
            fake.folders.push_back({2, ini.Folder()});
            General()->m_btnBrowse->click();
            sheet->PressButton(button);
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
            EXPECT_NE(StoredDefaults().at(0).toInt(), 0);
            EXPECT_EQ(StoredDefaults().at(1).toString(), ini.Folder());
            // Puts the row back to no backup and no folder, and the load below brings that into
            // the running settings. Without both, the next round would open with the box ticked
            // and a folder set, and its click would untick it.
            db.Exec(QStringLiteral("update QX_TT_DEFAULT_SETTINGS_TB set Auto_Backup = 0, Backup_Path = ''"));
            ASSERT_TRUE(app->LoadDefaultSettings());
        }
    }
}

// The college name heads every timetable: set on the General page, stored per user.
TEST_F(DefaultSettingsTest, TheCollegeNameIsSetOnTheGeneralPageAndStoredPerUser)
{
    OpenSheet();
    EXPECT_TRUE(General()->m_editCollegeName->text().isEmpty());
    General()->m_editCollegeName->setFocus();
    // The two blanks on either side are dropped when the name is stored, while the one between the
    // words stays.
    TypeInto(General()->m_editCollegeName, QString::fromUtf8("  Hill Côllege  "));
    EXPECT_TRUE(sheet->ApplyButton()->isEnabled());
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(app->GetCollegeName(), QString::fromUtf8("Hill Côllege"));
    // Read from the profile store as well, since the running program knowing the name would not
    // show that it had been saved.
    EXPECT_EQ(GetProfileStore().GetString(QStringLiteral("Local Settings"), QStringLiteral("College Name"), QString()),
              QString::fromUtf8("Hill Côllege"));

    OpenSheet();
    EXPECT_EQ(General()->m_editCollegeName->text(), QString::fromUtf8("Hill Côllege"));
    // The box holds the stored name, so it is emptied first; otherwise the typed text would be
    // added to it.
    General()->m_editCollegeName->clear();
    TypeInto(General()->m_editCollegeName, QStringLiteral("Dale School"));
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Cancel));
    EXPECT_EQ(app->GetCollegeName(), QString::fromUtf8("Hill Côllege")) << "Cancel stores nothing";
}

// The college name is stored composed, and one holding a control character is refused.
TEST_F(DefaultSettingsTest, TheCollegeNameIsComposedAndNeverHoldsAControlCharacter)
{
    // An empty stored text marks a name that must be refused, leaving the old one in place.
    struct Case { const char* name; QString typed; QString stored; };
    // In the first case the plain e and the accent after it, two characters, become the single é.
    // The other three are refused, and they show that the check reaches beyond tab and line break:
    // the line separator counts as well, though Unicode doesn't class it as a control character.
    const Case cases[] = {
        {"combining accent", QStringLiteral("Cafe") + QChar(0x0301) + " College", QString::fromUtf8("Café College")},
        {"C1 control", QStringLiteral("Hill") + QChar(0x85) + "School", QString()},
        {"line separator", QStringLiteral("Hill") + QChar(0x2028) + "School", QString()},
        {"DEL", QStringLiteral("Hill") + QChar(0x7F), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        // A known old name makes a refusal visible: it must still be stored afterwards.
        GetProfileStore().WriteString(QStringLiteral("Local Settings"), QStringLiteral("College Name"), QStringLiteral("Old"));
        OpenSheet();
        General()->m_editCollegeName->setText(c.typed);   // as pasted: a key press never types a control
        // Marked by hand because setText, unlike typing, sends no textEdited signal.
        General()->SetModified(true);
        sheet->PressButton(CPropertySheet::Button::Ok);
        const QString stored = GetProfileStore().GetString(QStringLiteral("Local Settings"), QStringLiteral("College Name"));
        if (c.stored.isEmpty()) {
            EXPECT_EQ(stored, QStringLiteral("Old"));
            EXPECT_EQ(fake.LastText(), ControlCharMessage());
            // A refused OK leaves the sheet open, so it is closed here before the next case.
            sheet->PressButton(CPropertySheet::Button::Cancel);
        } else {
            EXPECT_EQ(stored, c.stored);
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
        }
    }
}

// ---------------------------------------------------------------- Preference Settings

TEST_F(DefaultSettingsTest, WithNothingStoredThePreferencesOpenOnBlackAndWhite)
{
    OpenSheet();
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    EXPECT_EQ(page->m_cboStyle->currentText(), QStringLiteral("Black and White"));
    // The numbers follow the order of the styles in the list: 171 for Pastel Blue, 172 for Black
    // and White, 173 for Musty.
    EXPECT_EQ(page->PreviewBitmapId(), 172);
    // Compared as images, because QPixmap has no comparison of its own.
    EXPECT_EQ(page->m_picPreview->pixmap().toImage(), WizardArt::StylePreview(172).toImage());
    EXPECT_EQ(page->m_cboBackColor->GetSelectedColor(), 0u);
    EXPECT_EQ(page->m_cboBackColor->currentText(), QStringLiteral("Black"));
    EXPECT_TRUE(page->m_chkLoadList->isChecked());
    // Showing the preview counts as a change, so Apply is offered once the page is up.
    EXPECT_TRUE(sheet->ApplyButton()->isEnabled());
    // RowHeader, ColumnHeader and Period are rows 0, 1 and 2. The first is selected on opening, so
    // the font, size and colour boxes start with its values.
    EXPECT_EQ(page->m_lstElements->count(), 3);
    EXPECT_EQ(page->m_lstElements->currentItem()->text(), QStringLiteral("RowHeader"));
    EXPECT_EQ(page->m_cboFont->currentText(), QStringLiteral("Arial"));
    QStringList styles;
    for (int i = 0; i < page->m_cboStyle->count(); ++i)
        styles << page->m_cboStyle->itemText(i);
    EXPECT_EQ(styles, (QStringList{"Pastel Blue", "Black and White", "Musty"}));
}

TEST_F(DefaultSettingsTest, StoredPreferencesAreShown)
{
    // A reference into the running settings; the values must be in place before the sheet is
    // opened to be shown.
    PreferenceSettings& prefs = app->m_Settings.m_Preferences;
    prefs.m_strDefaultStyle = QStringLiteral("musty");          // found by its beginning, case ignored
    prefs.m_crDefaultBackground = RGBRef(255, 0, 0);
    prefs.m_bLoadTimetableList = 0;
    // The fields are name, font, colour and size, in this order.
    Style(kRowHeaderElement) = {QStringLiteral("RowHeader"), QStringLiteral("Times New Roman"), RGBRef(0, 0, 255), 14};
    OpenSheet();
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    EXPECT_EQ(page->m_cboStyle->currentText(), QStringLiteral("Musty"));
    EXPECT_EQ(page->PreviewBitmapId(), 173);
    EXPECT_EQ(page->m_cboBackColor->currentText(), QStringLiteral("Red"));
    EXPECT_FALSE(page->m_chkLoadList->isChecked());
    EXPECT_EQ(page->m_cboFont->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(page->m_cboSize->currentText(), QStringLiteral("14"));
    EXPECT_EQ(page->m_cboElementColor->currentText(), QStringLiteral("Blue"));
}

TEST_F(DefaultSettingsTest, EachElementKeepsTheFontChosenForIt)
{
    OpenSheet();
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    UserPicks(page->m_cboFont, QStringLiteral("Times New Roman"));
    UserPicks(page->m_cboSize, QStringLiteral("12"));

    // The boxes are shared by all the elements, so a click on another row has to keep what was
    // picked for the old one and then show the values of the new one. Here the font box goes from
    // Times New Roman back to Arial.
    ClickRow(page->m_lstElements, 1);
    EXPECT_EQ(page->m_cboFont->currentText(), QStringLiteral("Arial"));
    UserPicks(page->m_cboFont, QStringLiteral("Arial Black"));
    // Coming back shows the picks made before, although none of them has been applied yet.
    ClickRow(page->m_lstElements, 0);
    EXPECT_EQ(page->m_cboFont->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(page->m_cboSize->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(page->IsModified());
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(Style(kRowHeaderElement).m_strFont, QStringLiteral("Times New Roman"));
    EXPECT_EQ(Style(kRowHeaderElement).m_nSize, 12);
    EXPECT_EQ(Style(kColumnHeaderElement).m_strFont, QStringLiteral("Arial Black"));
    // Never selected here, so it must keep its font although OK stores the other two.
    EXPECT_EQ(Style(kPeriodElement).m_strFont, QStringLiteral("Arial"));
}

TEST_F(DefaultSettingsTest, AStoredFontNotInTheListIsShownAsNoneAndKeptOnOk)
{
    Style(kRowHeaderElement).m_strFont = QStringLiteral("Comic Sans MS");
    // Copied before the sheet opens, so that OK can't change the values used for comparison.
    const ElementStyle title = Style(kTitleElement);
    OpenSheet();
    ShowPreferenceTab();
    // -1 means that no entry is selected. On OK this must be read as no choice made; taking it as
    // an empty font name would wipe the stored font.
    EXPECT_EQ(Preference()->m_cboFont->currentIndex(), -1);
    UserPicks(Preference()->m_cboSize, QStringLiteral("12"));   // another field of the element changes
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(Style(kRowHeaderElement).m_strFont, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(Style(kRowHeaderElement).m_nSize, 12);
    // The title element is not offered and keeps its values.
    EXPECT_EQ(Style(kTitleElement).m_strFont, title.m_strFont);
    EXPECT_EQ(Style(kTitleElement).m_nSize, title.m_nSize);
    EXPECT_EQ(Style(kTitleElement).m_crColor, title.m_crColor);
}

TEST_F(DefaultSettingsTest, OkStoresThePreferencesInLocalSettingsAndTheDatabase)
{
    OpenSheet();
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    // Black and White is selected at the start and Pastel Blue stands above it, so this is one
    // press of the Up key, and the preview must follow at once.
    UserPicks(page->m_cboStyle, QStringLiteral("Pastel Blue"));
    EXPECT_EQ(page->PreviewBitmapId(), 171);
    EXPECT_EQ(page->m_picPreview->pixmap().toImage(), WizardArt::StylePreview(171).toImage());
    UserPicks(page->m_cboBackColor, QStringLiteral("Yellow"));
    // Row 2 is Period, so the colour and size picked next belong to that element.
    ClickRow(page->m_lstElements, 2);
    UserPicks(page->m_cboElementColor, QStringLiteral("Green"));
    UserPicks(page->m_cboSize, QStringLiteral("10"));
    page->m_chkLoadList->click();
    EXPECT_EQ(app->m_Settings.m_Preferences.m_bLoadTimetableList, 1);   // taken on OK
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();

    // What a fresh start reads back.
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadLocalSettings());
    const PreferenceSettings& prefs = app->m_Settings.m_Preferences;
    EXPECT_EQ(prefs.m_strDefaultStyle, QStringLiteral("Pastel Blue"));
    EXPECT_EQ(prefs.m_crDefaultBackground, RGBRef(255, 255, 0));
    EXPECT_EQ(prefs.m_bLoadTimetableList, 0);
    EXPECT_EQ(Style(kPeriodElement).m_crColor, RGBRef(0, 255, 0));
    EXPECT_EQ(Style(kPeriodElement).m_nSize, 10);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB")), 1);
}

TEST_F(DefaultSettingsTest, CustomColoursSurviveOpeningAndApplyingThePage)
{
    // This colour is not among the named ones, so the box falls back to its "Custom..." entry. The
    // exact value has to be kept beside that text, or OK would lose it.
    app->m_Settings.m_Preferences.m_crDefaultBackground = RGBRef(1, 2, 3);
    Style(kRowHeaderElement).m_crColor = RGBRef(200, 100, 50);
    Style(kColumnHeaderElement).m_crColor = RGBRef(0, 0, 255);
    OpenSheet();
    ShowPreferenceTab();
    CPreferenceSettingsPage* page = Preference();
    EXPECT_EQ(page->m_cboBackColor->currentText(), QStringLiteral("Custom..."));
    EXPECT_EQ(page->m_cboElementColor->GetSelectedColor(), RGBRef(200, 100, 50));
    // Passing through an element with a named colour and back is where the custom value of the
    // shared box could be lost.
    ClickRow(page->m_lstElements, 1);
    EXPECT_EQ(page->m_cboElementColor->currentText(), QStringLiteral("Blue"));
    ClickRow(page->m_lstElements, 0);
    // Changing the font gives the element something to store, and its untouched colour must come
    // through that.
    UserPicks(page->m_cboFont, QStringLiteral("Arial Narrow"));
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(app->m_Settings.m_Preferences.m_crDefaultBackground, RGBRef(1, 2, 3));
    EXPECT_EQ(Style(kRowHeaderElement).m_crColor, RGBRef(200, 100, 50));
    EXPECT_EQ(Style(kRowHeaderElement).m_strFont, QStringLiteral("Arial Narrow"));
    EXPECT_EQ(Style(kColumnHeaderElement).m_crColor, RGBRef(0, 0, 255));
}

TEST_F(DefaultSettingsTest, NoBackgroundSelectedStoresTheNoSelectionValue)
{
    OpenSheet();
    ShowPreferenceTab();
    // Clears the selection, which is not the same as Black: that is a real colour with the value
    // 0.
    Preference()->m_cboBackColor->setCurrentIndex(-1);
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Ok));
    EXPECT_EQ(app->m_Settings.m_Preferences.m_crDefaultBackground, CColorComboBox::kNoColor);
    // Set to another value first, so that the last check can pass only if the load brings the
    // no-selection value back from storage.
    app->m_Settings.m_Preferences.m_crDefaultBackground = 0;
    app->LoadLocalSettings();
    EXPECT_EQ(app->m_Settings.m_Preferences.m_crDefaultBackground, CColorComboBox::kNoColor);
}

}  // namespace
