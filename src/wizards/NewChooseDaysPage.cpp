/*
 * Gives the shared group page its day texts, stores the chosen group's id as the day template and
 * adds groups made in CCustomDaysDlg.
 */
#include "wizards/NewChooseDaysPage.h"

#include "app/SkedraApp.h"
#include "wizards/CustomDaysDlg.h"

namespace {
const GroupPageTexts kDayTexts{
    162, "Choose the Days to Include", 247,
    "Select the Days to include in the timetable or Click Custom for options to include the Days",
    GroupKind::Days, "DefaultDays", "Please Select a day"};
}

CNewChooseDaysPage::CNewChooseDaysPage(QWidget* parent) : CNewChooseGroupPage(kDayTexts, parent) {}

void CNewChooseDaysPage::StoreGroupId(int id) { CSkedraApp::Get().m_NewTimetable.m_nNewDayTemplateId = id; }

void CNewChooseDaysPage::OnCustomDays()
{
    CCustomDaysDlg dlg(this);
    // The title is taken only after OK; a cancelled dialog leaves the list alone.
    if (dlg.exec() == QDialog::Accepted)
        AddCustomGroup(dlg.m_strGroupTitle);
}
