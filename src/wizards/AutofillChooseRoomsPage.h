#pragma once
// Rooms page of the auto-fill wizard: the rooms the passes may use, in list order, into
// the application's m_AutoFill.m_arrRooms.
#include "wizards/AutofillChooseListPage.h"

class CAutofillChooseRoomsPage : public CAutofillChooseListPage {
    Q_OBJECT
public:
    explicit CAutofillChooseRoomsPage(QWidget* parent = nullptr);

    void LoadRoomList() { LoadList(); }
    void RestoreRoomChecks() { RestoreChecks(); }

    QListWidget* m_lstRooms;   // 1065
};
