/*
 * Builds the setup wizard's seven pages, runs them modally and gives the pages a way back to their
 * sheet. Run creates the sheet, raises the application's flag and calls DoModal, which sets the
 * titles again before showing anything. The order in which the constructor adds the pages must
 * match the rows of the title table, because the two are paired by position alone. A page finds
 * the wizard through Of.
 */
#include "masterdata/SetupWizardSheet.h"

#include "app/SkedraApp.h"
#include "masterdata/GeneralSettingsPage.h"
#include "masterdata/ManageClassPage.h"
#include "masterdata/ManageRoomPage.h"
#include "masterdata/ManageSubjectPage.h"
#include "masterdata/ManageTutorPage.h"
#include "masterdata/PreferenceSettingsPage.h"
#include "masterdata/WizardHeadingDlg.h"
#include "masterdata/WizardPageInfo.h"
#include "masterdata/WizardSummaryPage.h"
#include "platform/PlatformServices.h"


namespace {

// What the wizard puts before each page's "Page n of 7", in the wizard's order.
struct PageTitle {
    const char* prefix;
    const char* joiner;
};
// Prefix, joiner and page text are run together: the second row gives "Manage Tutor Page 2 of 7",
// the sixth "General Settings_Page 6 of 7". Moving a page means moving its row too.
constexpr PageTitle kPageTitles[CSetupWizardSheet::kPageCount] = {
    {"Setup ", "_"},           {"Manage Tutor ", ""}, {"Manage Subject ", ""}, {"Manage Class ", ""},
    {"Manage Room ", ""},      {"General Settings", "_"}, {"Preference Settings", "_"},
};

void UnknownError(QWidget* owner)
{
    Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, owner);
}

}  // namespace

CSetupWizardSheet::CSetupWizardSheet(QWidget* parent)
    : CPropertySheet(QStringLiteral("Wizard"), parent),
      m_pageSummary(std::make_unique<CWizardSummaryPage>()),
      m_pageClass(std::make_unique<CManageClassPage>()),
      m_pageRoom(std::make_unique<CManageRoomPage>()),
      m_pageTutor(std::make_unique<CManageTutorPage>()),
      m_pageSubject(std::make_unique<CManageSubjectPage>()),
      m_pageGeneral(std::make_unique<CGeneralSettingsPage>()),
      m_pagePreference(std::make_unique<CPreferenceSettingsPage>())
{
    // Of answers null for a sheet that is not in wizard mode, so the mode is set before any page
    // is added.
    SetWizardMode();
    // This list, not the order of the members or their initialisers, decides the order of the
    // pages. The casts give the braced list one element type, which the loop needs to compile.
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(m_pageSummary.get()), static_cast<CPropertyPage*>(m_pageTutor.get()),
                                static_cast<CPropertyPage*>(m_pageSubject.get()), static_cast<CPropertyPage*>(m_pageClass.get()),
                                static_cast<CPropertyPage*>(m_pageRoom.get()), static_cast<CPropertyPage*>(m_pageGeneral.get()),
                                static_cast<CPropertyPage*>(m_pagePreference.get())})
        AddPage(page);
    m_dlgHeading = new CWizardHeadingDlg(this);
    SetHeaderWidget(m_dlgHeading);
    SetPageTitles();
}

CSetupWizardSheet::~CSetupWizardSheet() = default;

int CSetupWizardSheet::Run(QWidget* parent)
{
    CSkedraApp& app = CSkedraApp::Get();
    int result = 0;
    try {
        CSetupWizardSheet sheet(parent);
        // Set only after the sheet is built, so the page constructors still see the flag's earlier
        // value.
        app.m_bInSetupWizard = true;
        result = sheet.DoModal();
    } catch (...) {
        UnknownError(parent);
    }
    // The handler above swallows every exception, so both paths come through here; by now the
    // sheet has been destroyed.
    app.m_bInSetupWizard = false;
    return result;
}

void CSetupWizardSheet::SetPageTitles()
{
    for (int n = 1; n <= GetPageCount() && n <= kPageCount; ++n) {
        // The title holder is a second base unrelated to CPropertyPage, so only a dynamic_cast can
        // cross over to it; a page without that base is skipped.
        auto* info = dynamic_cast<CWizardPageInfo*>(GetPage(n - 1));
        if (!info)
            continue;
        const QString text = QStringLiteral("Page %1 of %2").arg(n).arg(kPageCount);
        const PageTitle& title = kPageTitles[n - 1];
        info->SetPageText(text);
        info->SetPageTitle(QLatin1String(title.prefix) + QLatin1String(title.joiner) + text);
    }
}

int CSetupWizardSheet::DoModal()
{
    try {
        SetPageTitles();
        return CPropertySheet::DoModal();
    } catch (...) {
        // A failure of the modal run is told here, owned by the sheet, and does not reach the
        // handler in Run.
        UnknownError(this);
        return 0;
    }
}

void CSetupWizardSheet::SetHeadingText(const QString& text)
{
    // The panel is made after the pages are added; a heading sent before that is dropped.
    if (m_dlgHeading)
        m_dlgHeading->SetHeading(text);
}

bool CSetupWizardSheet::ApplyGeneralSettings()
{
    CGeneralSettingsPage* page = m_pageGeneral.get();
    // The tests run left to right, so OnApply is not called on a page that was never created: such
    // a page counts as accepted.
    if (!page || !page->IsCreated() || page->OnApply())
        return true;
    SetActivePage(page);
    return false;
}

QString CSetupWizardSheet::HeadingText() const { return m_dlgHeading ? m_dlgHeading->Heading() : QString(); }

void CSetupWizardSheet::PlacePage(QWidget* page, int x, int y, int widthLess, int heightLess)
{
    // The heading panel has a row of its own above the pages, so only the sideways
    // offsets remain to be kept; the vertical ones made room for the panel.
    Q_UNUSED(y);
    Q_UNUSED(heightLess);
    // The lost width is split over both sides: x 10 with widthLess 30 leaves 10 on the left and 20
    // on the right. When x exceeds widthLess the right margin stops at 0.
    page->setContentsMargins(x, 0, qMax(0, widthLess - x), 0);
}

CSetupWizardSheet* CSetupWizardSheet::Of(const CPropertyPage* page)
{
    // qobject_cast passes null through, so no page, no sheet and a sheet of another class all end
    // as null.
    auto* sheet = qobject_cast<CSetupWizardSheet*>(page ? page->GetSheet() : nullptr);
    return sheet && sheet->IsWizard() ? sheet : nullptr;
}
