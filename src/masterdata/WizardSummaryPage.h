/*
 * Declares a page whose constructor builds the controls and whose activation override restyles
 * them and places the page inside the wizard.
 */
#pragma once
// The welcome page of the setup wizard.
#include "masterdata/WizardPageInfo.h"
#include "wizards/PropertyPage.h"

class CTextLabel;
class QLabel;

class CWizardSummaryPage : public CPropertyPage, public CWizardPageInfo {
    Q_OBJECT
public:
    static constexpr int kPageId = 112;

    explicit CWizardSummaryPage(QWidget* parent = nullptr);

    bool OnSetActive() override;

    CTextLabel* m_lblProceed;   // 1171
    CTextLabel* m_lblWelcome;   // 1168
    QLabel* m_picWelcome;       // 1170
};
