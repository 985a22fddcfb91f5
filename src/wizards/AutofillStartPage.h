#pragma once
// First page of the auto-fill wizard: a welcome and Next.
#include "wizards/NewWizardPage.h"

class CAutofillStartPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CAutofillStartPage(QWidget* parent = nullptr);

    bool OnSetActive() override;
};
