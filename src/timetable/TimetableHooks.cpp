/*
 * Keeps replaceable callbacks through which other windows reach the main window without depending
 * on its class. A setter moves its callback into a function-local static, replacing the former
 * one, and the matching call runs it at once on the caller's thread. Some callbacks have an
 * accessor of their own, the rest share the Slot template. Nothing here locks, so installing and
 * calling must not overlap across threads.
 */
#include "timetable/TimetableHooks.h"

namespace TimetableHooks {
namespace {

// Returns a reference, so the setter writes the very object the call reads. A local static is
// built on first use, so a hook can be installed even during static initialisation.
std::function<void(const QString&)>& SectionsHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}
std::function<void(bool)>& ShowBarHook()
{
    static std::function<void(bool)> hook;
    return hook;
}
std::function<void()>& RelayoutHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& ClearHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& CaptionHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void(int)>& CommandHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// One installed hook for each tag.
template <typename Tag, typename Signature>
std::function<Signature>& Slot()
{
    static std::function<Signature> hook;
    return hook;
}

// Never defined: the tags only tell Slot instantiations apart. ReloadList and ClearIcons both take
// bool(), so under one shared tag installing either would replace the other.
struct ReloadList;
struct ClearIcons;
struct FillList;
struct FocusGrid;

}  // namespace

void SetShowItemBarSections(std::function<void(const QString&)> hook) { SectionsHook() = std::move(hook); }
void ShowItemBarSections(const QString& viewBy)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test here and in the
    // other calls.
    if (SectionsHook())
        SectionsHook()(viewBy);
}

void SetShowItemBar(std::function<void(bool)> hook) { ShowBarHook() = std::move(hook); }
void ShowItemBar(bool show)
{
    if (ShowBarHook())
        ShowBarHook()(show);
}

void SetRelayoutItemBar(std::function<void()> hook) { RelayoutHook() = std::move(hook); }
void RelayoutItemBar()
{
    if (RelayoutHook())
        RelayoutHook()();
}

void SetClearSelectedCells(std::function<void()> hook) { ClearHook() = std::move(hook); }
void ClearSelectedCells()
{
    if (ClearHook())
        ClearHook()();
}

void SetCaptionChanged(std::function<void()> hook) { CaptionHook() = std::move(hook); }
void CaptionChanged()
{
    if (CaptionHook())
        CaptionHook()();
}

void SetRunCommand(std::function<void(int)> hook) { CommandHook() = std::move(hook); }
void RunCommand(int id)
{
    if (CommandHook())
        CommandHook()(id);
}

void SetReloadTimetableList(std::function<bool()> hook) { Slot<ReloadList, bool()>() = std::move(hook); }
bool ReloadTimetableList()
{
    const auto& hook = Slot<ReloadList, bool()>();
    // False comes either from an empty hook, where && stops before the call, or from a hook that
    // ran and returned false.
    return hook && hook();
}

void SetClearTimetableIcons(std::function<bool()> hook) { Slot<ClearIcons, bool()>() = std::move(hook); }
bool ClearTimetableIcons()
{
    const auto& hook = Slot<ClearIcons, bool()>();
    return hook && hook();
}

void SetFillTimetableList(std::function<void()> hook) { Slot<FillList, void()>() = std::move(hook); }
void FillTimetableList()
{
    if (const auto& hook = Slot<FillList, void()>())
        hook();
}

void SetFocusActiveGrid(std::function<void()> hook) { Slot<FocusGrid, void()>() = std::move(hook); }
void FocusActiveGrid()
{
    if (const auto& hook = Slot<FocusGrid, void()>())
        hook();
}

}  // namespace TimetableHooks
