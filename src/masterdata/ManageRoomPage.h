#pragma once
// The Manage Rooms page: the room names, added, renamed and deleted with their timetables.
#include "masterdata/ManagePage.h"

class CManageRoomPage : public CManagePage {
    Q_OBJECT
public:
    explicit CManageRoomPage(QWidget* parent = nullptr);
    ~CManageRoomPage() override;

protected:
    const KindTexts& Texts() const override;
    void OnOwnedTimetableDeleted() override;
};
