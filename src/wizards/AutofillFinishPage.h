#pragma once
// Last page of the auto-fill wizard: whether only the free cells are filled or every cell
// from the first period, and whether rooms or tutors are given first. Sets the
// application's m_AutoFill.m_nFillMode and m_nGroupBy.
#include "wizards/NewWizardPage.h"

class QComboBox;
class QRadioButton;

class CAutofillFinishPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CAutofillFinishPage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;

    void OnFillAvailable();
    void OnFillOverwrite();
    void OnSelChangeGroupBy();

    QComboBox* m_cmbGroupBy;         // 1150
    QRadioButton* m_radioAvailable;  // 1148
    QRadioButton* m_radioOverwrite;  // 1149
};
