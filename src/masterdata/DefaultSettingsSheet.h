#pragma once
// The Default Settings sheet: the General Settings and Preference Settings pages as tabs.
#include "wizards/PropertySheet.h"

#include <memory>

class CGeneralSettingsPage;
class CPreferenceSettingsPage;

class CDefaultSettingsSheet : public CPropertySheet {
    Q_OBJECT
public:
    explicit CDefaultSettingsSheet(QWidget* parent = nullptr);
    ~CDefaultSettingsSheet() override;

    // The Default Settings command: builds the sheet, runs it modally and destroys it.
    // Returns the sheet's result; "Unknown Error" and 0 when anything fails.
    static int Run(QWidget* parent);

    std::unique_ptr<CGeneralSettingsPage> m_pageGeneral;
    std::unique_ptr<CPreferenceSettingsPage> m_pagePreference;
};
