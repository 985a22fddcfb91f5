/*
 * Gives the shared group page its hour texts, stores the chosen group's id as the hour template
 * and adds groups made in CCustomHoursDlg.
 */
#include "wizards/NewChooseHoursPage.h"

#include "app/SkedraApp.h"
#include "wizards/CustomHoursDlg.h"

namespace {
const GroupPageTexts kHourTexts{
    163, "Choose the hours to include", 249,
    "Select the Hours to increment to include in the timetable.  For more options click Custom",
    GroupKind::Periods, "DefaultHours", "Please Select an Hour"};
}

CNewChooseHoursPage::CNewChooseHoursPage(QWidget* parent) : CNewChooseGroupPage(kHourTexts, parent) {}

void CNewChooseHoursPage::StoreGroupId(int id) { CSkedraApp::Get().m_NewTimetable.m_nNewHourTemplateId = id; }

void CNewChooseHoursPage::OnCustomHours()
{
    CCustomHoursDlg dlg(this);
    // The title is set even when storing is refused, so it is read only after Accepted.
    if (dlg.exec() == QDialog::Accepted)
        AddCustomGroup(dlg.m_strGroupTitle);
}
