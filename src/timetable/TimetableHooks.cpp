/*
 * Keeps one replaceable callback for each request the timetable windows make of the main window. A
 * setter moves the new callback over the old one, so the last one installed wins and an empty one
 * switches the request off again. The matching call tests the stored callback and runs it at once
 * on the caller's thread, or does nothing.
 */
#include "timetable/TimetableHooks.h"

namespace TimetableHooks {
namespace {

// The function-local static is built on first use, so a hook can be set or asked for even while
// other files' globals are still being constructed.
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

}  // namespace

void SetShowItemBarSections(std::function<void(const QString&)> hook) { SectionsHook() = std::move(hook); }
void ShowItemBarSections(const QString& viewBy)
{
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

}  // namespace TimetableHooks
