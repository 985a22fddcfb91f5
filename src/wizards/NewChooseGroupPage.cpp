/*
 * Shows the groups of one kind in a sorted list and hands the chosen one to the derived page.
 * OnInitDialog fills the list and selects the remembered name. On Next, ChooseSelectedGroup looks
 * up the id, passes it to StoreGroupId and remembers the name, while OnKillActive refuses to leave
 * without a selection. m_bForward, set by OnWizardNext and OnWizardBack, tells OnKillActive the
 * direction.
 */
#include "wizards/NewChooseGroupPage.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "data/ProfileStore.h"
#include "platform/PlatformServices.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kProfileSection = QStringLiteral("DefaultSettings");

GroupStore Groups() { return GroupStore(CSkedraApp::Get().m_Connection); }
}  // namespace

// m_texts copies the struct but not the strings its pointers lead to, so these must outlive the
// page; the derived pages pass namespace-level constants.
CNewChooseGroupPage::CNewChooseGroupPage(const GroupPageTexts& texts, QWidget* parent)
    : CNewWizardPage(texts.pageId, QString::fromLatin1(texts.caption), texts.pictureId, parent), m_texts(texts)
{
    m_lblHeading = AddHeading();
    m_listGroups = new QListWidget(this);
    m_listGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    Content()->addWidget(m_listGroups, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_btnCustom = new QPushButton(QStringLiteral("&Custom"), this);
    // Keeps Enter in the dialog from pressing Custom.
    m_btnCustom->setAutoDefault(false);
    row->addWidget(m_btnCustom);
    Content()->addLayout(row);
    // The virtual OnCustom is called at the click, when the derived page is fully built.
    connect(m_btnCustom, &QPushButton::clicked, this, [this] { OnCustom(); });
}

void CNewChooseGroupPage::FillGroups()
{
    m_listGroups->clear();
    try {
        for (const QString& name : Groups().Names(m_texts.kind))
            ListSearch::InsertSorted(*m_listGroups, name);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    }
    // An empty list gets no selection, and Next is then refused.
    if (m_listGroups->count() > 0)
        m_listGroups->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

bool CNewChooseGroupPage::OnInitDialog()
{
    FillGroups();
    const QString remembered = GetDefaultName();
    // Replaces the first-row selection from FillGroups, so it has to come after it.
    if (!remembered.isEmpty())
        ListSearch::SelectPrefix(*m_listGroups, 0, remembered);
    return true;
}

QString CNewChooseGroupPage::GetDefaultName() const
{
    return GetProfileStore().GetString(kProfileSection, QString::fromLatin1(m_texts.profileEntry));
}

void CNewChooseGroupPage::SetDefaultName(const QString& name) const
{
    GetProfileStore().WriteString(kProfileSection, QString::fromLatin1(m_texts.profileEntry), name);
}

void CNewChooseGroupPage::AddCustomGroup(const QString& title)
{
    // The user made the group to use it: it is the chosen entry.
    const int row = ListSearch::InsertSorted(*m_listGroups, title);
    // InsertSorted returns the row the title went to, which need not be the last.
    m_listGroups->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

bool CNewChooseGroupPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    SetHeading(m_lblHeading, QString::fromLatin1(m_texts.heading));
    return CNewWizardPage::OnSetActive();
}

int CNewChooseGroupPage::OnWizardNext()
{
    m_bForward = 1;
    // Without a selection nothing is stored or remembered; OnKillActive shows the message.
    if (HasSelection())
        ChooseSelectedGroup();
    return CNewWizardPage::OnWizardNext();
}

void CNewChooseGroupPage::ChooseSelectedGroup()
{
    try {
        m_strGroupName = ListSearch::SelectedText(*m_listGroups);
        if (const std::optional<int> id = Groups().IdOf(m_texts.kind, m_strGroupName))
            m_nGroupId = *id;
        StoreGroupId(m_nGroupId);
        // Read back by GetDefaultName when the page is next initialised.
        SetDefaultName(m_strGroupName);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, this);
    }
}

bool CNewChooseGroupPage::HasSelection() const
{
    return ListSearch::SelectedRow(*m_listGroups) >= 0;
}

int CNewChooseGroupPage::OnWizardBack()
{
    // Lets OnKillActive pass without a selection.
    m_bForward = 0;
    return CNewWizardPage::OnWizardBack();
}

bool CNewChooseGroupPage::OnKillActive()
{
    // Entries but none selected would leave the previous group (or none) as the choice.
    if (m_bForward == 1 && !HasSelection()) {
        Platform::Message(QString::fromLatin1(m_texts.emptyMessage), Platform::Icon::None, Platform::Buttons::Ok, this);
        return false;
    }
    return CNewWizardPage::OnKillActive();
}
