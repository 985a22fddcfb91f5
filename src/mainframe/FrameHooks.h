#pragma once
// The hooks through which the timetable, wizard and master-data windows reach the main
// window without including it. Each hook asks for the application's main window when it
// runs, so it is installed once and does what the frame would do, or nothing when there is
// no main window.

namespace FrameHooks {

void Install();

}  // namespace FrameHooks
