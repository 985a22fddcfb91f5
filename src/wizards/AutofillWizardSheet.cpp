/*
 * Creates the five wizard pages, keeps them in unique pointers and hands them to the sheet as
 * plain pointers.
 */
#include "wizards/AutofillWizardSheet.h"

#include "wizards/AutofillChooseRoomsPage.h"
#include "wizards/AutofillChooseSubjectsPage.h"
#include "wizards/AutofillChooseTutorsPage.h"
#include "wizards/AutofillFinishPage.h"
#include "wizards/AutofillStartPage.h"

CAutofillWizardSheet::CAutofillWizardSheet(QWidget* parent)
    : CPropertySheet(QString(), parent),
      m_pStart(std::make_unique<CAutofillStartPage>()),
      m_pSubjects(std::make_unique<CAutofillChooseSubjectsPage>()),
      m_pRooms(std::make_unique<CAutofillChooseRoomsPage>()),
      m_pTutors(std::make_unique<CAutofillChooseTutorsPage>()),
      m_pFinish(std::make_unique<CAutofillFinishPage>())
{
    // The list type is spelled out because the pointers have different types and no common one
    // would be deduced.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{m_pStart.get(), m_pSubjects.get(), m_pRooms.get(),
                                                                     m_pTutors.get(), m_pFinish.get()})
        AddPage(page);
    SetWizardMode();
}

// Defaulted here, where the page types are complete, as unique_ptr needs to delete them.
CAutofillWizardSheet::~CAutofillWizardSheet() = default;
