#pragma once
// Texts of the status bar's first pane that the start-up and the file commands both show.

namespace StatusHints {

// The idle text, shown when nothing else is under way.
inline constexpr char kIdle[] = "Hot Keys -> Help(F1)";

}  // namespace StatusHints
