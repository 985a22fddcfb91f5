#pragma once
// The Manage Subjects page: the subject names; a deleted subject leaves its bookings in place.
#include "masterdata/ManagePage.h"

class CManageSubjectPage : public CManagePage {
    Q_OBJECT
public:
    explicit CManageSubjectPage(QWidget* parent = nullptr);
    ~CManageSubjectPage() override;

protected:
    const KindTexts& Texts() const override;
    bool RunNameDialog(bool edit, const QString& oldName) override;
    bool EditRebuildsIcons() const override { return false; }
};
