#pragma once
// Day page of the creation wizard: the day group that becomes the timetable's rows.
#include "wizards/NewChooseGroupPage.h"

class CNewChooseDaysPage : public CNewChooseGroupPage {
    Q_OBJECT
public:
    explicit CNewChooseDaysPage(QWidget* parent = nullptr);

    void FillDayGroups() { FillGroups(); }
    QString GetDefaultDays() const { return GetDefaultName(); }
    void SetDefaultDays(const QString& name) const { SetDefaultName(name); }
    void OnCustomDays();

protected:
    void StoreGroupId(int id) override;
    void OnCustom() override { OnCustomDays(); }
};
