#pragma once
// Hour page of the creation wizard: the hour group that becomes the timetable's periods.
#include "wizards/NewChooseGroupPage.h"

class CNewChooseHoursPage : public CNewChooseGroupPage {
    Q_OBJECT
public:
    explicit CNewChooseHoursPage(QWidget* parent = nullptr);

    void FillHourGroups() { FillGroups(); }
    QString GetDefaultHours() const { return GetDefaultName(); }
    void SetDefaultHours(const QString& name) const { SetDefaultName(name); }
    void OnCustomHours();

protected:
    void StoreGroupId(int id) override;
    void OnCustom() override { OnCustomHours(); }
};
