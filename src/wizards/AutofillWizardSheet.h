#pragma once
// The auto-fill wizard: start, subjects, rooms, tutors and finish pages in a sheet with no
// caption of its own (each page's caption titles it). The answers land in the
// application's m_AutoFill; DoModal gives kIdWizFinish when the user pressed Finish.
#include "wizards/PropertySheet.h"

#include <memory>

class CAutofillStartPage;
class CAutofillChooseSubjectsPage;
class CAutofillChooseRoomsPage;
class CAutofillChooseTutorsPage;
class CAutofillFinishPage;

class CAutofillWizardSheet : public CPropertySheet {
    Q_OBJECT
public:
    explicit CAutofillWizardSheet(QWidget* parent = nullptr);
    ~CAutofillWizardSheet() override;

    CAutofillStartPage* StartPage() const { return m_pStart.get(); }
    CAutofillChooseSubjectsPage* SubjectsPage() const { return m_pSubjects.get(); }
    CAutofillChooseRoomsPage* RoomsPage() const { return m_pRooms.get(); }
    CAutofillChooseTutorsPage* TutorsPage() const { return m_pTutors.get(); }
    CAutofillFinishPage* FinishPage() const { return m_pFinish.get(); }

private:
    std::unique_ptr<CAutofillStartPage> m_pStart;
    std::unique_ptr<CAutofillChooseSubjectsPage> m_pSubjects;
    std::unique_ptr<CAutofillChooseRoomsPage> m_pRooms;
    std::unique_ptr<CAutofillChooseTutorsPage> m_pTutors;
    std::unique_ptr<CAutofillFinishPage> m_pFinish;
};
