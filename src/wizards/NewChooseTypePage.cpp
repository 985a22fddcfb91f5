/*
 * Lets the user choose the kind of timetable and writes it to m_strNewViewBy in the application's
 * record, from which the owner page takes its table. The record is updated at once on each choice,
 * not on Next.
 */
#include "wizards/NewChooseTypePage.h"

#include "app/SkedraApp.h"
#include "wizards/PropertySheet.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

CNewChooseTypePage::CNewChooseTypePage(QWidget* parent)
    : CNewWizardPage(164, QStringLiteral("Choose type of timetable to create"), 251, parent)
{
    m_lblHeading = AddHeading();
    m_comboType = new QComboBox(this);
    // The kinds as the sorted list shows them.
    m_comboType->addItems({QStringLiteral("Class"), QStringLiteral("Room"), QStringLiteral("Tutor")});
    Content()->addWidget(m_comboType);
    Content()->addStretch(1);
    // Only the user's choice counts; selections made here in code run the handler themselves.
    connect(m_comboType, &QComboBox::activated, this, &CNewChooseTypePage::OnSelChangeType);
}

bool CNewChooseTypePage::OnInitDialog()
{
    // Setting the index in code does not emit activated, so the handler is called below; otherwise
    // the record would have no kind until the user picked one.
    m_comboType->setCurrentIndex(0);
    m_strItemType.clear();
    OnSelChangeType();
    return true;
}

void CNewChooseTypePage::OnSelChangeType()
{
    m_strItemType = m_comboType->currentText();
    CSkedraApp::Get().m_NewTimetable.m_strNewViewBy = m_strItemType;
}

bool CNewChooseTypePage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    SetHeading(m_lblHeading, QStringLiteral("Please choose the Type of timetable to be created"));
    return CNewWizardPage::OnSetActive();
}

int CNewChooseTypePage::OnWizardBack()
{
    // Going back drops the choice: the list and the record both return to "Class".
    m_comboType->setCurrentIndex(0);
    OnSelChangeType();
    return CNewWizardPage::OnWizardBack();
}
