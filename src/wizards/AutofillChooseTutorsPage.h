#pragma once
// Tutors page of the auto-fill wizard: the tutors the passes may use, in list order, into
// the application's m_AutoFill.m_arrTutors.
#include "wizards/AutofillChooseListPage.h"

class CAutofillChooseTutorsPage : public CAutofillChooseListPage {
    Q_OBJECT
public:
    explicit CAutofillChooseTutorsPage(QWidget* parent = nullptr);

    void LoadTutorList() { LoadList(); }
    void RestoreTutorChecks() { RestoreChecks(); }

    QListWidget* m_lstTutors;   // 1134
};
