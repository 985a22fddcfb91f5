#pragma once
// The new-timetable wizard: its pages in order, the welcome page only while the
// application's m_nShowNewWizardStart is 1. The answers land in the application's
// m_NewTimetable; DoModal gives kIdWizFinish when the user pressed Finish.
#include "wizards/PropertySheet.h"

#include <memory>

class CNewWizardStartPage;
class CNewChooseTTStylePage;
class CNewChooseTypePage;
class CNewChooseClassPage;
class CNewChooseDaysPage;
class CNewChooseHoursPage;
class CNewFinishPage;

class CNewTimeTableWizardSheet : public CPropertySheet {
    Q_OBJECT
public:
    explicit CNewTimeTableWizardSheet(QWidget* parent = nullptr);
    ~CNewTimeTableWizardSheet() override;

    CNewWizardStartPage* StartPage() const { return m_pStart.get(); }   // null when left out
    CNewChooseTTStylePage* StylePage() const { return m_pStyle.get(); }
    CNewChooseTypePage* TypePage() const { return m_pType.get(); }
    CNewChooseClassPage* OwnerPage() const { return m_pOwner.get(); }
    CNewChooseDaysPage* DaysPage() const { return m_pDays.get(); }
    CNewChooseHoursPage* HoursPage() const { return m_pHours.get(); }
    CNewFinishPage* FinishPage() const { return m_pFinish.get(); }

private:
    std::unique_ptr<CNewWizardStartPage> m_pStart;
    std::unique_ptr<CNewChooseTTStylePage> m_pStyle;
    std::unique_ptr<CNewChooseTypePage> m_pType;
    std::unique_ptr<CNewChooseClassPage> m_pOwner;
    std::unique_ptr<CNewChooseDaysPage> m_pDays;
    std::unique_ptr<CNewChooseHoursPage> m_pHours;
    std::unique_ptr<CNewFinishPage> m_pFinish;
};
