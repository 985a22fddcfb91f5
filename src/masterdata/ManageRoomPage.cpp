/*
 * Supplies the room kind, its captions and its texts to the shared manage page, and adds a message
 * of its own when the delete cascade reports that an owned timetable went too.
 */
#include "masterdata/ManageRoomPage.h"

namespace {

const CManagePage::KindTexts kTexts = {
    "Manage Room Page",
    "No Room in the List",
    "No Room in the List",
    "Are you sure want to delete this Room",
    "Timetable for this room already exists.Please delete the timetable and then delete room",
    "Please Select the Room to be Deleted",
    "The Room Does not Exist",
};

}  // namespace

CManageRoomPage::CManageRoomPage(QWidget* parent)
    : CManagePage(ItemBarSection::Room, 146, QStringLiteral("Manage Rooms"), QStringLiteral("&Add Room"),
                  QStringLiteral("&Edit Room"), QStringLiteral("&Delete Room"), parent)
{
}

CManageRoomPage::~CManageRoomPage() = default;

const CManagePage::KindTexts& CManageRoomPage::Texts() const { return kTexts; }

void CManageRoomPage::OnOwnedTimetableDeleted()
{
    // Called from the cascade's callback, after the windows of the deleted room have been asked to
    // close.
    ShowPageMessage(QStringLiteral("Record deleted from Tables"));
}
