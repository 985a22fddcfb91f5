/*
 * Supplies the class kind, its captions and its message texts to the shared manage page, whose
 * base code does the listing, adding, editing and deleting.
 */
#include "masterdata/ManageClassPage.h"

namespace {

// Filled by position, so the order must follow the fields of KindTexts.
const CManagePage::KindTexts kTexts = {
    "Manage Class Page",
    "No Class in the List",
    "No Class in the List",
    "Are you sure want to delete this Class",
    "Timetable for this class already exists.Please delete the timetable and then delete class",
    "Please Select the Class to be Deleted",
    "The Class Does not Exist",
};

}  // namespace

CManageClassPage::CManageClassPage(QWidget* parent)
    : CManagePage(ItemBarSection::Class, 145, QStringLiteral("Manage Class"), QStringLiteral("&Add Class"),
                  QStringLiteral("&Edit Class"), QStringLiteral("&Delete Class"), parent)
{
}

CManageClassPage::~CManageClassPage() = default;

const CManagePage::KindTexts& CManageClassPage::Texts() const { return kTexts; }
