#pragma once
// What the application object's own dialogs ask of the item bar, a window of a layer above
// them. The item bar installs these hooks when it is made; a step whose hook is not
// installed is skipped.
#include <functional>

class CSkedraApp;

namespace AppHooks {

// The application's item bar refills its four lists.
void SetReloadItemBarLists(std::function<void(CSkedraApp& app)> hook);
void ReloadItemBarLists(CSkedraApp& app);

// The application's item bar gives the focus to its subject box.
void SetFocusItemBarSubject(std::function<void(CSkedraApp& app)> hook);
void FocusItemBarSubject(CSkedraApp& app);

}  // namespace AppHooks
