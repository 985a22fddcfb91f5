#pragma once
// The Manage Class page: the class names, added, renamed and deleted with their timetables.
#include "masterdata/ManagePage.h"

class CManageClassPage : public CManagePage {
    Q_OBJECT
public:
    explicit CManageClassPage(QWidget* parent = nullptr);
    ~CManageClassPage() override;

protected:
    const KindTexts& Texts() const override;
};
