/*
 * Shows and stores the college name, the automatic backup and compaction choices and the backup
 * folder. OnInitDialog copies the application's values into the controls, and the handlers of the
 * boxes and of Browse change only the controls and mark the page modified. OnApply alone carries
 * them back: it checks the name, puts the boxes and folder into the application's settings, stores
 * those and then deals with the college name. Compacting stands apart and acts at once. The
 * handlers that touch the application or the database run inside Guard, so an exception ends in a
 * message and a false answer.
 */
#include "masterdata/GeneralSettingsPage.h"

#include "app/DatabaseFileBackup.h"
#include "app/DatabaseFileCompactor.h"
#include "app/DatabaseFileWaitCursor.h"
#include "app/DialogFolders.h"
#include "app/FolderBrowser.h"
#include "app/NameCheck.h"
#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "data/DbError.h"
#include "masterdata/DefaultSettingsPages.h"
#include "platform/PlatformServices.h"
#include "timetable/TimetableWindows.h"
#include "wizards/PropertySheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* ReadOnlyEdit(QWidget* parent)
{
    // The folder is chosen with Browse only, so that what is shown is what gets stored.
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

// A yes kept as the database gave it (-1) stays as it was while its box stays ticked.
void TakeBox(const QCheckBox& box, int& flag)
{
    // Compares yes with yes rather than number with number. A flag of -1 with the box ticked stays
    // -1, the same flag with the box cleared becomes 0, and a flag of 0 with the box ticked
    // becomes 1.
    if (box.isChecked() != (flag != 0))
        flag = box.isChecked() ? 1 : 0;
}

}  // namespace

CGeneralSettingsPage::CGeneralSettingsPage(QWidget* parent)
    : CPropertyPage(kPageId, QStringLiteral("General Settings"), parent)
{
    auto* column = new QVBoxLayout(this);
    m_lblHeading = new CTextLabel(this);
    // Hidden from the start, but it must exist, because OnSetActive passes it to Activate by
    // reference.
    m_lblHeading->hide();
    column->addWidget(m_lblHeading);

    auto* college = new QGroupBox(this);
    auto* collegeRow = new QHBoxLayout(college);
    m_editCollegeName = new QLineEdit(college);
    auto* collegeLabel = new QLabel(QStringLiteral("College Name"), college);
    collegeLabel->setBuddy(m_editCollegeName);
    collegeRow->addWidget(collegeLabel);
    collegeRow->addWidget(m_editCollegeName, 1);
    column->addWidget(college);

    auto* database = new QGroupBox(this);
    auto* databaseGrid = new QGridLayout(database);
    m_editDbPath = ReadOnlyEdit(database);
    databaseGrid->addWidget(new QLabel(QStringLiteral("Database Path"), database), 0, 0);
    databaseGrid->addWidget(m_editDbPath, 0, 1, 1, 2);
    m_chkAutoCompact = new QCheckBox(QStringLiteral("Automatically Compact the database "), database);
    m_btnCompact = new QPushButton(QStringLiteral("Compact Database"), database);
    databaseGrid->addWidget(m_chkAutoCompact, 1, 0, 1, 2);
    databaseGrid->addWidget(m_btnCompact, 1, 2);
    column->addWidget(database);

    auto* backup = new QGroupBox(this);
    auto* backupGrid = new QGridLayout(backup);
    m_chkAutoBackup = new QCheckBox(QStringLiteral("Automatically Backup the database"), backup);
    backupGrid->addWidget(m_chkAutoBackup, 0, 0, 1, 3);
    m_editBackupPath = ReadOnlyEdit(backup);
    m_btnBrowse = new QPushButton(QStringLiteral("Browse"), backup);
    backupGrid->addWidget(new QLabel(QStringLiteral("Backup Path"), backup), 1, 0);
    backupGrid->addWidget(m_editBackupPath, 1, 1);
    backupGrid->addWidget(m_btnBrowse, 1, 2);
    column->addWidget(backup);
    column->addStretch(1);

    // textEdited reports the user's typing only, so the setText() in OnInitDialog does not mark a
    // freshly opened page as modified. The clicked signals of the two check boxes behave the same
    // way towards setChecked().
    connect(m_editCollegeName, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    connect(m_btnBrowse, &QPushButton::clicked, this, &CGeneralSettingsPage::OnBrowse);
    connect(m_btnCompact, &QPushButton::clicked, this, &CGeneralSettingsPage::OnCompactDatabase);
    connect(m_chkAutoBackup, &QCheckBox::clicked, this, &CGeneralSettingsPage::OnAutoBackup);
    connect(m_chkAutoCompact, &QCheckBox::clicked, this, &CGeneralSettingsPage::OnAutoCompact);
}

bool CGeneralSettingsPage::OnInitDialog()
{
    return DefaultSettingsPages::Guard(this, [this] {
        const CSkedraApp& app = CSkedraApp::Get();
        m_editCollegeName->setText(app.StoredCollegeName());
        // Any value but 0 counts as yes, so a stored -1 ticks the box just as 1 does.
        m_chkAutoBackup->setChecked(app.m_Settings.m_bAutoBackup != 0);
        m_chkAutoCompact->setChecked(app.m_Settings.m_bCompactDatabase != 0);
        m_editBackupPath->setText(app.m_Settings.m_strBackupPath);
        // For display only: OnApply never writes this path back.
        m_editDbPath->setText(app.m_DbRegistry.m_strDbPath);
        return true;
    });
}

// The boxes and the folder take effect when the page applies, so that Cancel leaves the
// settings as they were.
void CGeneralSettingsPage::OnAutoBackup() { SetModified(true); }

void CGeneralSettingsPage::OnAutoCompact() { SetModified(true); }

void CGeneralSettingsPage::OnBrowse()
{
    DefaultSettingsPages::Guard(this, [this] {
        const CDatabaseFileWaitCursor wait;
        CSkedraApp& app = CSkedraApp::Get();
        CFolderBrowser browser;
        browser.SetTitle(QStringLiteral("Select the Backup Folder"));
        // Starts from the folder shown on the page, which may be one picked a moment ago and not
        // applied yet.
        browser.SetStartFolder(DialogFolders::StartFolder(DialogFolders::Kind::Backup, m_editBackupPath->text()));
        QString folder;
        switch (browser.Browse(this, &folder)) {
        case CFolderBrowser::NoFileSystemPath:
            Platform::Message(QStringLiteral("The shell did not return a path for the selected item!"),
                              Platform::Icon::Error, Platform::Buttons::Ok, this, QStringLiteral("Uh Oh"));
            break;
        // A chosen folder goes only into the edit box; the application's settings take it over in
        // OnApply. Any result other than the two handled here, such as a cancelled browser, leaves
        // the shown folder alone.
        case CFolderBrowser::PathChosen:
            // The close of the main window copies the database into this folder as Skedra.mdb:
            // a folder where that copy would be the database file itself is refused.
            if (CDatabaseFileBackup::IsDatabaseBackupTarget(folder, app.m_DbRegistry.m_strDbPath))
                Platform::Message(QStringLiteral("Database Path and Backup path are same, Please change the Backup path"),
                                  Platform::Icon::None, Platform::Buttons::Ok, this);
            else
                m_editBackupPath->setText(folder);
            break;
        default:
            break;
        }
        SetModified(true);
        return true;
    });
}

void CGeneralSettingsPage::OnCompactDatabase()
{
    DefaultSettingsPages::Guard(this, [this] {
        // Works on the database immediately, without waiting for Apply, and Cancel does not undo
        // it. When the compactor answers false, no message is shown from here.
        if (CDatabaseFileCompactor(CSkedraApp::Get()).CompactDatabase())
            Platform::Message(QStringLiteral("Database Compacted"), Platform::Icon::None, Platform::Buttons::Ok, this);
        return true;
    });
}

bool CGeneralSettingsPage::OnSetActive()
{
    return DefaultSettingsPages::Guard(this, [this] {
        // The four numbers are x, y, widthLess and heightLess of the page's place, which matters
        // only while the setup wizard runs.
        DefaultSettingsPages::Activate(*this, *m_lblHeading, CPropertySheet::kWizBack | CPropertySheet::kWizNext,
                                       QStringLiteral("General Settings Page 6 of 7"), {40, 20, 40, 10});
        return CPropertyPage::OnSetActive();
    });
}

bool CGeneralSettingsPage::OnApply()
{
    return DefaultSettingsPages::Guard(this, [this] {
        // Outer blanks are dropped before the name is checked and compared, so adding only a
        // trailing space does not count as a change. An empty name is not refused here.
        const QString college = NameForm(m_editCollegeName->text().trimmed());
        if (HasControlChar(college)) {
            Platform::Message(ControlCharMessage(), Platform::Icon::None, Platform::Buttons::Ok, this);
            m_editCollegeName->setFocus();
            // Leaves before any setting has been touched, so this refusal has nothing to restore.
            return false;
        }
        CSkedraApp& app = CSkedraApp::Get();
        // StoreSettings receives no values, only the owner window, so the new ones have to be in
        // the application's settings before the call. This copy is what brings the old ones back
        // when it answers false, for instance for an automatic backup without a folder.
        const AppSettings before = app.m_Settings;
        TakeBox(*m_chkAutoBackup, app.m_Settings.m_bAutoBackup);
        TakeBox(*m_chkAutoCompact, app.m_Settings.m_bCompactDatabase);
        app.m_Settings.m_strBackupPath = m_editBackupPath->text();
        if (!DefaultSettingsPages::StoreSettings(this)) {
            app.m_Settings = before;   // a refused apply changes nothing
            return false;
        }
        // Comes after the settings were stored, so a refused apply leaves the college name alone
        // too. The open windows are refreshed only for a real change, and after the new name is
        // set, because ShowCollegeName is not given the name.
        if (college != app.StoredCollegeName()) {
            app.SetCollegeName(college);
            CTimetableWindows::ShowCollegeName();
        }
        // The base class gets its turn last, once everything on the page has been stored.
        return CPropertyPage::OnApply();
    });
}
