#include "wizards/NewFinishPage.h"

#include "wizards/PropertySheet.h"
#include "wizards/TimetableCreation.h"

#include <QLabel>
#include <QVBoxLayout>

CNewFinishPage::CNewFinishPage(QWidget* parent) : CNewWizardPage(165, QStringLiteral("Finish"), 230, parent)
{
    m_lblHeading = AddHeading();
    Content()->addStretch(1);
}

bool CNewFinishPage::OnSetActive()
{
    // Finish takes the place of Next here, while Back still lets the user change earlier choices.
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizFinish);
    SetHeading(m_lblHeading, QStringLiteral("Click Finish to create new timetable"));
    return CNewWizardPage::OnSetActive();
}

// An empty day or hour group is refused here, so the user can choose again.
bool CNewFinishPage::OnWizardFinish() { return CTimetableCreation::ChoicesHaveGroupItems(); }
