#pragma once
// The message boxes the manage pages and their dialogs share.
#include "platform/PlatformServices.h"

#include <QString>

namespace MasterDataMessages {

// A box owned by the application's window (the frame, or the progress window); such a
// box carries the warning icon unless another is named.
Platform::Answer AppMessage(const QString& text, Platform::Icon icon = Platform::Icon::Warning,
                            Platform::Buttons buttons = Platform::Buttons::Ok);
// A plain box owned by a page or a dialog: OK, no icon.
void OwnedMessage(const QString& text, QObject* owner);
// Inside a catch block: a database error shows its description, anything else the
// fallback text ("Unknown Error" unless said otherwise).
void ShowCurrentError(Platform::Icon icon = Platform::Icon::Warning,
                      const QString& fallback = QStringLiteral("Unknown Error"));

}  // namespace MasterDataMessages
