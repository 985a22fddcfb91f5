#pragma once
// Kind page of the creation wizard: a class, tutor or room timetable.
#include "wizards/NewWizardPage.h"

class QComboBox;
class CTextLabel;

class CNewChooseTypePage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CNewChooseTypePage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardBack() override;

    void OnSelChangeType();

    QString m_strItemType;
    CTextLabel* m_lblHeading;    // 1193
    QComboBox* m_comboType;  // 1076
};
