/*
 * Connects the timetable code to the main window by filling the callbacks of TimetableHooks, so
 * that code can reach the frame through them. Each callback asks for the frame when it runs, not
 * when Install is called, and does nothing while there is none.
 */
#include "mainframe/FrameHooks.h"

#include "mainframe/MDIClientWnd.h"
#include "mainframe/MainFrame.h"
#include "timetable/TimetableHooks.h"

namespace FrameHooks {

void Install()
{
    TimetableHooks::SetReloadTimetableList([] {
        CMainFrame* frame = CMainFrame::Get();
        if (frame)
            frame->ReloadTimetableList();
        return frame != nullptr;
    });
    // The answer tells only whether a frame exists; it is true even when the frame has no client
    // window and no icons were cleared.
    TimetableHooks::SetClearTimetableIcons([] {
        CMainFrame* frame = CMainFrame::Get();
        if (frame && frame->m_wndMDIClient)
            frame->m_wndMDIClient->ClearTimetableIcons();
        return frame != nullptr;
    });
    TimetableHooks::SetFillTimetableList([] {
        if (CMainFrame* frame = CMainFrame::Get(); frame && frame->m_wndMDIClient)
            frame->m_wndMDIClient->FillTimetableList();
    });
    // The timetable's "&Edit" popup hands Find and Replace to the main window's table.
    TimetableHooks::SetRunCommand([](int id) {
        if (CMainFrame* frame = CMainFrame::Get())
            frame->ExecuteCommand(id);
    });
    TimetableHooks::SetFocusActiveGrid([] {
        if (CMainFrame* frame = CMainFrame::Get())
            frame->FocusActiveGrid();
    });
}

}  // namespace FrameHooks
