/*
 * Hands the shared list page a fixed description of the tutors list (captions, master table,
 * target settings field) and adds no behaviour of its own.
 */
#include "wizards/AutofillChooseTutorsPage.h"

namespace {

const CAutofillChooseListPage::Kind kTutors{153,
                                            "Choose the tutors",
                                            222,
                                            "Choose the Tutors would you like to include in this timetable",
                                            "Select the tutors to include",
                                            MasterTable::Tutor,
                                            &AutoFillSettings::m_arrTutors,
                                            "Please select a Tutor"};

}  // namespace

CAutofillChooseTutorsPage::CAutofillChooseTutorsPage(QWidget* parent) : CAutofillChooseListPage(kTutors, parent)
{
    // The base constructor has run by now, so this is a second name for the same list widget.
    m_lstTutors = m_lstItems;
}
