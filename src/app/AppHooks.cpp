/*
 * Keeps one replaceable callback for each of the two requests in a function-local static, made on
 * first use, so a hook may be set even during static initialisation; setting an empty function
 * turns that request off again.
 */
#include "app/AppHooks.h"

namespace AppHooks {
namespace {

using Hook = std::function<void(CSkedraApp&)>;

Hook& ReloadListsHook()
{
    static Hook hook;
    return hook;
}

Hook& FocusSubjectHook()
{
    static Hook hook;
    return hook;
}

void Run(const Hook& hook, CSkedraApp& app)
{
    if (hook)
        hook(app);
}

}  // namespace

void SetReloadItemBarLists(std::function<void(CSkedraApp&)> hook) { ReloadListsHook() = std::move(hook); }
void ReloadItemBarLists(CSkedraApp& app) { Run(ReloadListsHook(), app); }

void SetFocusItemBarSubject(std::function<void(CSkedraApp&)> hook) { FocusSubjectHook() = std::move(hook); }
void FocusItemBarSubject(CSkedraApp& app) { Run(FocusSubjectHook(), app); }

}  // namespace AppHooks
