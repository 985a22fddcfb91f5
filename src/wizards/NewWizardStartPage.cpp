/*
 * Shows the welcome text and carries the check box state between the application's choices and the
 * page. The constructor reads it into m_bShowStart, OnSetActive puts it in the box, and
 * OnWizardNext writes it back to both.
 */
#include "wizards/NewWizardStartPage.h"

#include "app/SkedraApp.h"
#include "wizards/PropertySheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

CNewWizardStartPage::CNewWizardStartPage(QWidget* parent)
    : CNewWizardPage(166, QStringLiteral("New TimeTable Wizard"), 228, parent),
      m_bShowStart(CSkedraApp::Get().m_NewTimetable.m_nShowNewWizardStart)
{
    // Order of creation is order on the page: heading 3, heading 2, the stretch, then heading 1
    // and the check box at the bottom.
    m_lblHeading3 = AddHeading();
    m_lblHeading2 = AddHeading();
    Content()->addStretch(1);
    m_lblHeading1 = AddHeading();
    m_checkShowStart = new QCheckBox(QStringLiteral("Display this Wizard Page on next Time Table creation"), this);
    Content()->addWidget(m_checkShowStart);
}

bool CNewWizardStartPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizNext);
    SetHeading(m_lblHeading1, QStringLiteral("To continue click Next..."));
    SetHeading(m_lblHeading3, QStringLiteral("Welcome to TimeTable Creation Wizard"));
    SetHeading(m_lblHeading2, QStringLiteral("Using this Wizard,you can create a New TimeTable"));
    m_checkShowStart->setChecked(m_bShowStart != 0);
    return CNewWizardPage::OnSetActive();
}

int CNewWizardStartPage::OnWizardNext()
{
    m_bShowStart = m_checkShowStart->isChecked() ? 1 : 0;
    // This page stores the choice only here, so a tick changed before Cancel is not kept.
    CSkedraApp::Get().m_NewTimetable.m_nShowNewWizardStart = m_bShowStart;
    return CNewWizardPage::OnWizardNext();
}
