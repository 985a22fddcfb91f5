/*
 * Gives the settings pages common handling of errors, activation and saving, both inside the setup
 * wizard and outside it. Nothing is stored here; the settings and the wizard flag belong to the
 * application object.
 */
#include "masterdata/DefaultSettingsPages.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "data/DbError.h"
#include "masterdata/SetupWizardSheet.h"
#include "platform/PlatformServices.h"
#include "wizards/PropertyPage.h"

// False means either that the handler returned it or that an exception was caught, in which case
// the user has already seen a message.
bool DefaultSettingsPages::Guard(QWidget* owner, const std::function<bool()>& handler)
{
    try {
        return handler();
    } catch (const CDbError& error) {
        Platform::Message(error.Description(), Platform::Icon::None, Platform::Buttons::Ok, owner);
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, owner);
    }
    return false;
}

void DefaultSettingsPages::Activate(CPropertyPage& page, CTextLabel& heading, int buttons,
                                    const QString& wizardHeading, const WizardPlace& place)
{
    heading.SetText(QString());
    // The sheet and the wizard are each optional, so a page that has neither only gets its heading
    // cleared.
    if (CPropertySheet* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
    if (CSetupWizardSheet* wizard = CSetupWizardSheet::Of(&page))
        wizard->SetHeadingText(wizardHeading);
    // The place values are used only while the setup wizard runs; elsewhere the page keeps its
    // position and size.
    if (CSkedraApp::Get().m_bInSetupWizard)
        CSetupWizardSheet::PlacePage(&page, place.x, place.y, place.widthLess, place.heightLess);
}

bool DefaultSettingsPages::StoreSettings(QWidget* owner)
{
    CSkedraApp& app = CSkedraApp::Get();
    // Closing the main window would have nowhere to put the copy.
    if (app.m_Settings.m_bAutoBackup && app.m_Settings.m_strBackupPath.isEmpty()) {
        Platform::Message(QStringLiteral("Select the Backup Folder"), Platform::Icon::None, Platform::Buttons::Ok,
                          owner);
        return false;
    }
    // Saving comes after the folder check, so a refusal leaves both the default and the local
    // settings unsaved.
    app.SaveDefaultSettings();
    app.SaveLocalSettings();
    return true;
}
