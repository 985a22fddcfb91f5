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
    bool EditRebuildsIcons() const override { return false; }
};
