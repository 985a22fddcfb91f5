/*
 * Sets the manage page up for tutors and replaces the base's name dialog with the tutor dialog.
 * Add and Edit still run through the base handlers, which refresh the lists once RunNameDialog
 * returns true.
 */
#include "masterdata/ManageTutorPage.h"

#include "masterdata/AddEditTutorDlg.h"

namespace {

// Because timetableExists is set, a tutor who owns a timetable is refused and not deleted along
// with it.
const CManagePage::KindTexts kTexts = {
    "Manage Tutor Page",
    "Please select a tutor",
    "No Tutor in the List",
    "Are you sure you want to delete this Tutor",
    "Timetable for this tutor already exists.Please delete the timetable and then delete tutor",
    "Please Select the Tutor to be Deleted",
    "The Tutor Does not Exist",
};

}  // namespace

CManageTutorPage::CManageTutorPage(QWidget* parent)
    : CManagePage(ItemBarSection::Tutor, 144, QStringLiteral("Manage Tutors"), QStringLiteral("&Add Tutor"),
                  QStringLiteral("&Edit Tutor"), QStringLiteral("&Delete Tutor"), parent)
{
}

CManageTutorPage::~CManageTutorPage() = default;

const CManagePage::KindTexts& CManageTutorPage::Texts() const { return kTexts; }

bool CManageTutorPage::RunNameDialog(bool edit, const QString& oldName)
{
    CAddEditTutorDlg dlg(this);
    dlg.m_nMode = edit ? CAddEditTutorDlg::kEditTutor : CAddEditTutorDlg::kAddTutor;
    dlg.m_strOldName = oldName;
    return dlg.exec() == QDialog::Accepted;
}

int CManageTutorPage::OnWizardBack()
{
    // Does nothing outside the setup wizard, so the step back works the same in a plain sheet.
    SetWizardHeading(QStringLiteral("Welcome to Setup Wizard- Page 1 of 7"));
    return CManagePage::OnWizardBack();
}
