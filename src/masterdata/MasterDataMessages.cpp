/*
 * Shows message boxes through Platform::Message, differing in owner and icon; without an
 * application object, AppMessage passes a null owner.
 */
#include "masterdata/MasterDataMessages.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"

namespace MasterDataMessages {

Platform::Answer AppMessage(const QString& text, Platform::Icon icon, Platform::Buttons buttons)
{
    CSkedraApp* app = CSkedraApp::Instance();
    return Platform::Message(text, icon, buttons, app ? app->MessageOwner() : nullptr);
}

void OwnedMessage(const QString& text, QObject* owner)
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, owner);
}

void ShowCurrentError(Platform::Icon icon, const QString& fallback)
{
    try {
        // Rethrows the exception being handled to sort it by type; with none being handled, a bare
        // throw ends the program.
        throw;
    } catch (const CDbError& error) {
        AppMessage(error.Description(), icon);
    } catch (...) {
        AppMessage(fallback, icon);
    }
}

}  // namespace MasterDataMessages
