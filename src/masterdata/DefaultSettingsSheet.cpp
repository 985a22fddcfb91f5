/*
 * Builds a two-tab settings dialog and runs it modally inside the shared error guard; the sheet
 * owns both pages and lends its base class raw pointers to them.
 */
#include "masterdata/DefaultSettingsSheet.h"

#include "masterdata/DefaultSettingsPages.h"
#include "masterdata/GeneralSettingsPage.h"
#include "masterdata/PreferenceSettingsPage.h"

CDefaultSettingsSheet::CDefaultSettingsSheet(QWidget* parent)
    : CPropertySheet(QStringLiteral("Default Settings"), parent),
      m_pageGeneral(std::make_unique<CGeneralSettingsPage>()),
      m_pagePreference(std::make_unique<CPreferenceSettingsPage>())
{
    AddPage(m_pageGeneral.get());
    AddPage(m_pagePreference.get());
}

CDefaultSettingsSheet::~CDefaultSettingsSheet() = default;

int CDefaultSettingsSheet::Run(QWidget* parent)
{
    // Stays 0 when an exception reaches the guard before DoModal has returned.
    int result = 0;
    DefaultSettingsPages::Guard(parent, [parent, &result] {
        CDefaultSettingsSheet sheet(parent);
        result = sheet.DoModal();
        return true;
    });
    return result;
}
