/*
 * Runs one list page over a master table; the kind passed at construction chooses the table, the
 * picture, the dialog mode and the item bar list to refresh. Names are read into a sorted list,
 * which is read again after an accepted dialog or a failed command. The button handlers catch
 * exceptions themselves, refill the list and show a message. A delete keeps a fixed order:
 * question, refusal checks, list row, stored cascade, and then the refresh of open windows and the
 * item bar. Derived pages supply the texts and may replace the name dialog and two hooks.
 */
#include "masterdata/ManagePage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "masterdata/AddEditDlg.h"
#include "masterdata/MasterDataCascade.h"
#include "masterdata/MasterDataMessages.h"
#include "masterdata/MasterNames.h"
#include "masterdata/SetupWizardSheet.h"
#include "platform/ColorRef.h"
#include "platform/PlatformServices.h"
#include "timetable/ItemBar.h"
#include "timetable/ItemBarNames.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const COLORREF kHeadingColor = RGBRef(255, 0, 255);

QString PicturePath(ItemBarSection kind)
{
    switch (kind) {
    case ItemBarSection::Class: return QStringLiteral(":/toolbar/class.png");
    case ItemBarSection::Room: return QStringLiteral(":/toolbar/room.png");
    case ItemBarSection::Tutor: return QStringLiteral(":/toolbar/tutor.png");
    // Subject leaves the switch, so the last return serves it and also any value outside the four
    // kinds.
    case ItemBarSection::Subject: break;
    }
    return QStringLiteral(":/toolbar/subject.png");
}

using MasterDataMessages::AppMessage;

// For the paths that do not show the exception's own text; reading and deleting go through
// ShowCurrentError, which can show a database error's description.
void ShowUnknownError() { AppMessage(QStringLiteral("Unknown Error")); }

}  // namespace

CManagePage::CManagePage(ItemBarSection kind, int pageId, const QString& caption, const QString& addText,
                         const QString& editText, const QString& deleteText, QWidget* parent)
    : CPropertyPage(pageId, caption, parent), m_kind(kind)
{
    // Needs m_kind set already, for the picture. Texts() is pure virtual and cannot be used during
    // construction, so the button texts come in as arguments and the heading waits for
    // OnSetActive.
    BuildControls(addText, editText, deleteText);
}

CManagePage::~CManagePage() = default;

void CManagePage::BuildControls(const QString& addText, const QString& editText, const QString& deleteText)
{
    m_lblHeading = new CTextLabel(this);
    m_lblHeading->setTextFormat(Qt::PlainText);
    m_lblHeading->hide();   // the page writes it on activation, but it is never shown

    auto* group = new QGroupBox(this);
    m_lstNames = new QListWidget(group);
    m_lstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* picture = new QLabel(group);
    picture->setPixmap(QPixmap(PicturePath(m_kind)));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_btnAdd = new QPushButton(addText, group);
    m_btnEdit = new QPushButton(editText, group);
    m_btnDelete = new QPushButton(deleteText, group);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(picture);
    buttons->addStretch();
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnEdit);
    buttons->addWidget(m_btnDelete);

    auto* inner = new QHBoxLayout(group);
    inner->addWidget(m_lstNames, 1);
    inner->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_lblHeading);
    outer->addWidget(group);

    connect(m_btnAdd, &QPushButton::clicked, this, &CManagePage::OnAddName);
    connect(m_btnEdit, &QPushButton::clicked, this, &CManagePage::OnEditName);
    connect(m_btnDelete, &QPushButton::clicked, this, &CManagePage::OnDeleteName);
}

void CManagePage::FillNameList()
{
    m_lstNames->clear();
    // A failed read is reported here and not passed on, which lets the catch blocks of the button
    // handlers call this method. Names inserted before the failure stay in the list.
    try {
        ItemBarNames::ReadNames(m_kind, [this](const QString& name) { ListSearch::InsertSorted(*m_lstNames, name); });
    } catch (...) {
        MasterDataMessages::ShowCurrentError();
    }
    if (m_lstNames->count() > 0)
        m_lstNames->setCurrentRow(0);
}

bool CManagePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    FillNameList();
    return true;
}

bool CManagePage::OnSetActive()
{
    try {
        m_lblHeading->SetText(QString());
        // The sheet is also the context object of the posted call, so Qt drops the call if the
        // sheet is destroyed before it runs.
        if (CPropertySheet* sheet = GetSheet()) {
            // Posted, as the sheet takes it after the page has settled; a tab sheet ignores it.
            QMetaObject::invokeMethod(
                sheet, [sheet] { sheet->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext); },
                Qt::QueuedConnection);
        }
        m_lblHeading->SetFontName(QStringLiteral("Arial")).SetFontSize(19).SetFontBold(true);
        m_lblHeading->SetTextColor(kHeadingColor).SetText(QString::fromUtf8(Texts().heading));
        if (CSkedraApp::Get().m_bInSetupWizard)
            PlaceInSetupWizard();
        return CPropertyPage::OnSetActive();
    } catch (...) {
        ShowUnknownError();
        return false;
    }
}

// Runs on each activation while the application's setup wizard flag is set. A page without a sheet
// is placed and repainted, but no tab bar is hidden and no heading written.
void CManagePage::PlaceInSetupWizard()
{
    CSetupWizardSheet::PlacePage(this, 1, 60, 40, 35);
    repaint();
    CPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    if (QTabBar* tabs = sheet->TabBar())
        tabs->hide();
    SetWizardHeading(GetPageTitle());
}

void CManagePage::SetWizardHeading(const QString& text)
{
    if (CSetupWizardSheet* wizard = CSetupWizardSheet::Of(this))
        wizard->SetHeadingText(text);
}

void CManagePage::ShowPageMessage(const QString& text)
{
    MasterDataMessages::OwnedMessage(text, this);
}

void CManagePage::RefreshItemBarList() const
{
    CSkedraApp* app = CSkedraApp::Instance();
    CItemBar* bar = app ? app->m_pItemBar.data() : nullptr;
    // Without an application object or an item bar there is nothing to refresh, so the page also
    // works on its own.
    if (!bar)
        return;
    switch (m_kind) {
    case ItemBarSection::Class: bar->FillClassList(); break;
    case ItemBarSection::Room: bar->FillRoomList(); break;
    case ItemBarSection::Tutor: bar->FillTutorList(); break;
    case ItemBarSection::Subject: bar->FillSubjectList(); break;
    }
}

bool CManagePage::RunNameDialog(bool edit, const QString& oldName)
{
    CAddEditDlg dlg(this);
    // The mode and the old name must be set before exec(), which returns only when the dialog has
    // closed. An add passes an empty old name.
    dlg.m_nMode = CAddEditDlg::ModeOf(m_kind, edit);
    dlg.m_strOldName = oldName;
    return dlg.exec() == QDialog::Accepted;
}

void CManagePage::AfterNameDialog(bool accepted)
{
    // A cancelled dialog leaves the list, its selection and the modified state alone. After OK the
    // names are read from the table again, so the list shows what was stored, in sorted place,
    // with the first row selected.
    if (!accepted)
        return;
    FillNameList();
    RefreshItemBarList();
    SetModified(true);
}

void CManagePage::OnAddName()
{
    try {
        AfterNameDialog(RunNameDialog(false, QString()));
    } catch (...) {
        // The exception may come after the name was stored, for instance from the item bar
        // refresh, so the list is read again before the message.
        FillNameList();
        ShowUnknownError();
    }
}

void CManagePage::OnEditName()
{
    if (m_lstNames->count() == 0) {
        ShowPageMessage(QString::fromUtf8(Texts().emptyEdit));
        return;
    }
    try {
        AfterNameDialog(RunNameDialog(true, ListSearch::SelectedText(*m_lstNames)));
        // Whatever the dialog answered: a renamed owner renames its timetables' icons.
        if (EditRebuildsIcons())
            RebuildTimetableIcons();
    } catch (...) {
        FillNameList();
        ShowUnknownError();
    }
}

void CManagePage::RebuildTimetableIcons()
{
    // The result of the clearing picks the path: on false only the timetable list is loaded, on
    // true the hook reloads it.
    if (!TimetableHooks::ClearTimetableIcons()) {
        CTimetableWindows::LoadTimetableList();
        return;
    }
    TimetableHooks::ReloadTimetableList();
}

void CManagePage::OnDeleteName()
{
    try {
        DeleteSelected();
    } catch (...) {
        // A failure in the refill is caught and finished inside FillNameList, so the rethrow in
        // ShowCurrentError still finds the exception that stopped the delete.
        FillNameList();
        MasterDataMessages::ShowCurrentError();
    }
}

// True only when the cascade ran to its end; a refusal, a "No" or a name missing from the table
// gives false.
bool CManagePage::DeleteSelected()
{
    const KindTexts& texts = Texts();
    if (m_lstNames->count() == 0) {
        ShowPageMessage(QString::fromUtf8(texts.emptyDelete));
        return false;
    }
    const QString name = ListSearch::SelectedText(*m_lstNames);
    // -1 when the table no longer holds the name. DeleteQuestion counts lessons only for IDs above
    // 1, so the plain question is asked then.
    const int id = MasterNames::FindId(m_kind, name);
    const QString question = MasterDataCascade::DeleteQuestion(m_kind, id, QString::fromUtf8(texts.confirmDelete));
    if (AppMessage(question, Platform::Icon::Information, Platform::Buttons::YesNo) != Platform::Answer::Yes)
        return false;
    // Only the owner's own timetable stops the delete: one of another kind, or of another
    // owner, that merely shares the name is no reason to keep the row.
    if (texts.timetableExists && id > 1 && MasterDataCascade::FirstOwnedTimetable(m_kind, id) >= 0) {
        // Reached only on a page that has this text. If tutor 5 owns timetable 12, the lookup
        // gives 12 and the tutor stays; -1 lets the delete go on. The subject page has a null text
        // and skips the lookup.
        AppMessage(QString::fromUtf8(texts.timetableExists), Platform::Icon::Information);
        return false;
    }
    const int row = ListSearch::SelectedRow(*m_lstNames);
    if (row < 0) {
        ShowPageMessage(QString::fromUtf8(texts.noSelection));
        return false;
    }
    // takeItem hands the item over to the caller, so it must be deleted here. The row goes before
    // the database is touched; if the cascade raises, OnDeleteName refills the list and the name
    // comes back.
    delete m_lstNames->takeItem(row);
    if (m_lstNames->count() > 0)
        m_lstNames->setCurrentRow(0);

    // The table had already lost the name, so taking the stale row off the list was all there was
    // to do.
    if (id < 0) {
        ShowPageMessage(QString::fromUtf8(texts.notFound));
        return false;
    }
    // The callback runs inside DeleteRow, and only when an owned timetable went with the row. The
    // owner's windows are thus closed before the refresh below goes through the open ones.
    MasterDataCascade::DeleteRow(m_kind, id, [this, id] {
        CTimetableWindows::CloseOwnerWindows(MasterNames::KindWord(m_kind), id);
        OnOwnedTimetableDeleted();
    });
    // The cascade re-pointed or deleted slot rows that other owners' windows show.
    CTimetableRefresh::RefreshOpenWindows();
    RefreshItemBarList();
    SetModified(true);
    return true;
}
