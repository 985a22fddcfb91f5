#pragma once
// The second base of every page the setup wizard shows: the title and the page-number
// text the wizard gives the page. Outside the wizard both stay empty.
#include <QString>

class CWizardPageInfo {
public:
    CWizardPageInfo() = default;
    virtual ~CWizardPageInfo();

    void SetPageTitle(const QString& title) { m_strPageTitle = title; }
    QString GetPageTitle() const { return m_strPageTitle; }
    void SetPageText(const QString& text) { m_strPageText = text; }
    QString GetPageText() const { return m_strPageText; }

protected:
    QString m_strPageTitle;   // e.g. "Manage Tutor Page 2 of 7"
    QString m_strPageText;    // e.g. "Page 3 of 7"
};
