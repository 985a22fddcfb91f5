#pragma once
// The Manage Tutors page: the tutors and, through the tutor dialog, the subjects each teaches.
#include "masterdata/ManagePage.h"

class CManageTutorPage : public CManagePage {
    Q_OBJECT
public:
    explicit CManageTutorPage(QWidget* parent = nullptr);
    ~CManageTutorPage() override;

    // Setup wizard only: the heading of the welcome page, then the wizard goes back.
    int OnWizardBack() override;

protected:
    const KindTexts& Texts() const override;
    bool RunNameDialog(bool edit, const QString& oldName) override;
};
