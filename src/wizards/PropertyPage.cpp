/*
 * Keeps a page's caption and flags and reports changes to its sheet, if it has one.
 */
#include "wizards/PropertyPage.h"

#include "wizards/PropertySheet.h"

CPropertyPage::CPropertyPage(int pageId, const QString& caption, QWidget* parent)
    : QWidget(parent), m_nPageId(pageId), m_strCaption(caption)
{
}

CPropertyPage::~CPropertyPage()
{
    // Otherwise the sheet's list would keep a pointer to a destroyed page.
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

void CPropertyPage::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    if (m_pSheet)
        m_pSheet->PageCaptionChanged(this);
}

void CPropertyPage::SetModified(bool changed)
{
    m_bModified = changed;
    if (m_pSheet)
        m_pSheet->PageModified();
}

bool CPropertyPage::OnApply()
{
    m_bModified = false;
    return true;
}

void CPropertyPage::EnsureCreated()
{
    if (m_bCreated)
        return;
    // Set before the hook, so a nested call cannot run OnInitDialog twice.
    m_bCreated = true;
    OnInitDialog();
}
