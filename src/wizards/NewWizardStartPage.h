#pragma once
// Welcome page of the creation wizard; its check box decides whether later runs show it.
#include "wizards/NewWizardPage.h"

class QCheckBox;
class CTextLabel;

class CNewWizardStartPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CNewWizardStartPage(QWidget* parent = nullptr);

    bool OnSetActive() override;
    int OnWizardNext() override;

    QCheckBox* ShowStartCheck() const { return m_checkShowStart; }

    int m_bShowStart;

private:
    CTextLabel* m_lblHeading1;   // 1191
    CTextLabel* m_lblHeading2;   // 1190
    CTextLabel* m_lblHeading3;   // 1189
    QCheckBox* m_checkShowStart;
};
