/*
 * Offers Back and Finish; OnWizardFinish lets CTimetableCreation::ChoicesHaveGroupItems decide
 * whether the wizard may finish.
 */
#pragma once
// Last page of the creation wizard.
#include "wizards/NewWizardPage.h"

class CTextLabel;

class CNewFinishPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CNewFinishPage(QWidget* parent = nullptr);
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    CTextLabel* m_lblHeading;   // 1196
};
