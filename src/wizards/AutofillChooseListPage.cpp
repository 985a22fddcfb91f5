#include "wizards/AutofillChooseListPage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "wizards/AutofillGuard.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"

#include <QListWidget>
#include <QVBoxLayout>

// m_kind is a reference, so the record passed in must outlive the page.
CAutofillChooseListPage::CAutofillChooseListPage(const Kind& kind, QWidget* parent)
    : CNewWizardPage(kind.pageId, QString::fromLatin1(kind.caption), kind.pictureId, parent), m_kind(kind)
{
    SetHeading(AddHeading(), QString::fromLatin1(kind.heading));
    Content()->addWidget(new CTextLabel(QString::fromLatin1(kind.prompt), this));
    m_lstItems = new QListWidget(this);
    m_lstItems->setSelectionMode(QAbstractItemView::SingleSelection);
    Content()->addWidget(m_lstItems, 1);
}

QStringList& CAutofillChooseListPage::Chosen() const { return CSkedraApp::Get().m_AutoFill.*m_kind.chosen; }

bool CAutofillChooseListPage::OnInitDialog()
{
    return AutofillGuard::Run(this, [this] { LoadList(); });
}

void CAutofillChooseListPage::LoadList()
{
    m_lstItems->clear();
    for (const QString& name : MasterStore(CSkedraApp::Get().m_Connection).Names(m_kind.table)) {
        const int row = ListSearch::InsertSorted(*m_lstItems, name);
        QListWidgetItem* item = m_lstItems->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void CAutofillChooseListPage::RestoreChecks()
{
    const QStringList& chosen = Chosen();
    for (int row = 0; row < m_lstItems->count(); ++row) {
        QListWidgetItem* item = m_lstItems->item(row);
        if (chosen.contains(item->text(), Qt::CaseSensitive))
            item->setCheckState(Qt::Checked);
    }
}

QStringList CAutofillChooseListPage::CheckedNames() const
{
    QStringList names;
    for (int row = 0; row < m_lstItems->count(); ++row) {
        if (m_lstItems->item(row)->checkState() == Qt::Checked)
            names << m_lstItems->item(row)->text();
    }
    return names;
}

bool CAutofillChooseListPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    if (!AutofillGuard::Run(this, [this] { RestoreChecks(); }))
        return false;
    return CNewWizardPage::OnSetActive();
}

int CAutofillChooseListPage::OnWizardNext()
{
    m_bNextPressed = 1;
    // The stored names are replaced even when nothing is ticked; OnKillActive then refuses to go
    // on.
    Chosen() = CheckedNames();
    return CNewWizardPage::OnWizardNext();
}

bool CAutofillChooseListPage::OnKillActive()
{
    if (m_bNextPressed && CheckedNames().isEmpty()) {
        AutofillGuard::Say(QString::fromLatin1(m_kind.noneChecked), this);
        return false;
    }
    return CNewWizardPage::OnKillActive();
}

int CAutofillChooseListPage::OnWizardBack()
{
    m_bNextPressed = 0;
    // Reloading drops ticks made since the last Next; RestoreChecks brings back the stored ones
    // when the page shows again.
    AutofillGuard::Run(this, [this] { LoadList(); });
    return CNewWizardPage::OnWizardBack();
}
