/*
 * Builds the wizard's pages and adds them in the order they are shown, the start page only if the
 * application's record asks for it.
 */
#include "wizards/NewTimeTableWizardSheet.h"

#include "app/SkedraApp.h"
#include "wizards/NewChooseClassPage.h"
#include "wizards/NewChooseDaysPage.h"
#include "wizards/NewChooseHoursPage.h"
#include "wizards/NewChooseTTStylePage.h"
#include "wizards/NewChooseTypePage.h"
#include "wizards/NewFinishPage.h"
#include "wizards/NewWizardStartPage.h"

CNewTimeTableWizardSheet::CNewTimeTableWizardSheet(QWidget* parent)
    : CPropertySheet(QStringLiteral("New Time Table Wizard"), parent)
{
    SetWizardMode();
    if (CSkedraApp::Get().m_NewTimetable.m_nShowNewWizardStart == 1) {
        // Without this page m_pStart stays null.
        m_pStart = std::make_unique<CNewWizardStartPage>();
        AddPage(m_pStart.get());
    }
    m_pStyle = std::make_unique<CNewChooseTTStylePage>();
    m_pType = std::make_unique<CNewChooseTypePage>();
    m_pOwner = std::make_unique<CNewChooseClassPage>();
    m_pDays = std::make_unique<CNewChooseDaysPage>();
    m_pHours = std::make_unique<CNewChooseHoursPage>();
    m_pFinish = std::make_unique<CNewFinishPage>();
    // The order matters: the owner page reads the kind that the type page stores. The sheet gets
    // plain pointers, while the unique_ptr members own the pages.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{m_pStyle.get(), m_pType.get(), m_pOwner.get(),
                                                                     m_pDays.get(), m_pHours.get(), m_pFinish.get()})
        AddPage(page);
}

// Defaulted here, where the page types are complete, as unique_ptr needs to delete them.
CNewTimeTableWizardSheet::~CNewTimeTableWizardSheet() = default;
