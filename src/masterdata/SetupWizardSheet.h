#pragma once
// The setup wizard: a welcome page, the tutor, subject, class and room pages of the
// Manage sheet, then the General and Preference Settings pages, under a heading panel
// that names the page shown. Its pages lay themselves out for it while the
// application's m_bInSetupWizard is set.
#include "wizards/PropertySheet.h"

#include <QString>
#include <memory>

class CGeneralSettingsPage;
class CManageClassPage;
class CManageRoomPage;
class CManageSubjectPage;
class CManageTutorPage;
class CPreferenceSettingsPage;
class CPropertyPage;
class CWizardHeadingDlg;
class CWizardSummaryPage;

class CSetupWizardSheet : public CPropertySheet {
    Q_OBJECT
public:
    static constexpr int kPageCount = 7;

    explicit CSetupWizardSheet(QWidget* parent = nullptr);
    ~CSetupWizardSheet() override;

    // The Setup Wizard command: sets m_bInSetupWizard, runs the wizard, clears the flag.
    // Returns the wizard's result (0 after a failure).
    static int Run(QWidget* parent);

    // Runs the wizard modally; 0 after a failure.
    int DoModal();
    // Passes the text to the heading panel.
    Q_INVOKABLE void SetHeadingText(const QString& text);
    QString HeadingText() const;
    bool IsWizard() const { return IsWizardMode(); }
    // Applies the General Settings page when it has been shown; on a refusal the wizard
    // goes back to it and the answer is FALSE.
    bool ApplyGeneralSettings();

    // Places a page inside the wizard as if it were moved to (x, y) of its place and made
    // widthLess and heightLess smaller; the page's own layout keeps its controls inside.
    static void PlacePage(QWidget* page, int x, int y, int widthLess, int heightLess);
    // The sheet a page is shown in, when it is the setup wizard; else none.
    static CSetupWizardSheet* Of(const CPropertyPage* page);

    std::unique_ptr<CWizardSummaryPage> m_pageSummary;
    std::unique_ptr<CManageClassPage> m_pageClass;
    std::unique_ptr<CManageRoomPage> m_pageRoom;
    std::unique_ptr<CManageTutorPage> m_pageTutor;
    std::unique_ptr<CManageSubjectPage> m_pageSubject;
    std::unique_ptr<CGeneralSettingsPage> m_pageGeneral;
    std::unique_ptr<CPreferenceSettingsPage> m_pagePreference;
    CWizardHeadingDlg* m_dlgHeading = nullptr;   // child of the sheet

private:
    void SetPageTitles();
};
