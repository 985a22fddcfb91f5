#pragma once
// A plain refusal or report of the timetable windows: OK button, the application's name as
// caption, owned by the window that owns the application's boxes.
#include "app/SkedraApp.h"
#include "platform/PlatformServices.h"

#include <QString>

namespace TimetableMessage {

inline void Show(const QString& text)
{
    const CSkedraApp* app = CSkedraApp::Instance();
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, app ? app->MessageOwner() : nullptr);
}

}  // namespace TimetableMessage
