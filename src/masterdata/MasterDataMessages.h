#pragma once
// The message boxes the manage pages and their dialogs share.
#include "platform/PlatformServices.h"

#include <QString>

namespace MasterDataMessages {

// A box owned by the application's window (the frame, or the progress window).
Platform::Answer AppMessage(const QString& text, Platform::Icon icon = Platform::Icon::None,
                            Platform::Buttons buttons = Platform::Buttons::Ok);
// Inside a catch block: a database error shows its description, anything else the
// fallback text ("Unknown Error" unless said otherwise).
void ShowCurrentError(Platform::Icon icon = Platform::Icon::None,
                      const QString& fallback = QStringLiteral("Unknown Error"));

}  // namespace MasterDataMessages
