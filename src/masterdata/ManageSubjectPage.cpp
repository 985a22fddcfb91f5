/*
 * Sets the manage page up for subjects, with its texts, page ID and button captions; the behaviour
 * comes from the base class.
 */
#include "masterdata/ManageSubjectPage.h"

namespace {

// The entries are matched to KindTexts by position. The null timetableExists makes DeleteSelected
// skip its search for an owned timetable.
const CManagePage::KindTexts kTexts = {
    "Manage Subject Page",
    "No Subject in the List",
    "No Subject in the List",
    "Are you sure want to delete this Subject",
    nullptr,   // a subject owns no timetable
    "Please Select the Subject to be Deleted",
    "The Subject Does not Exist",
};

}  // namespace

CManageSubjectPage::CManageSubjectPage(QWidget* parent)
    : CManagePage(ItemBarSection::Subject, 147, QStringLiteral("Manage Subjects"), QStringLiteral("&Add Subject"),
                  QStringLiteral("&Edit Subject"), QStringLiteral("&Delete Subject"), parent)
{
}

CManageSubjectPage::~CManageSubjectPage() = default;

const CManagePage::KindTexts& CManageSubjectPage::Texts() const { return kTexts; }
