/*
 * Passes the main window's questions and commands on to the timetable windows, the loader, the
 * exports and the frame. No state is kept here: whatever needs the active view looks it up on each
 * call and copes with there being none, so callers need not check first.
 */
#include "mainframe/TimetableLink.h"

#include "app/SkedraApp.h"
#include "mainframe/MainFrame.h"
#include "resource.h"
#include "timetable/ItemBar.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableExport.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace TimetableLink {

QWidget* ActiveView()
{
    return CTimetableWindows::GetActiveTimetableView();
}

QString ActiveViewKind()
{
    const CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    return view ? view->m_settings.ViewBy : QString();
}

bool ActiveViewIsReport()
{
    return CTimetableWindows::IsReportActive();
}

bool RouteToView(int id)
{
    // The command is offered in a fixed order: the view's own OnCommand, then the exports, then
    // the two cases below. The first taker ends the search, so an id the view handles never
    // reaches the exports.
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view)
        return false;
    // The view answers its clipboard, clear and undo commands; the exports and printing
    // work on its grid.
    bool handled = false;
    // The method is looked up by its signature at run time, so a view without it is passed over
    // and handled stays false. The call has to be direct, because a queued one could not deliver a
    // return value.
    if (view->metaObject()->indexOfMethod("OnCommand(int)") >= 0)
        QMetaObject::invokeMethod(view, "OnCommand", Qt::DirectConnection, Q_RETURN_ARG(bool, handled), Q_ARG(int, id));
    if (handled)
        return true;
    if (CTimetableExport::OnCommand(*view, id))
        return true;
    switch (id) {
    case ID_CLEAR_SCREEN:
        view->OnClearScreen();
        return true;
    case ID_EDIT_CLEAR:
        view->OnEditClear();
        return true;
    default:
        return false;
    }
}

std::optional<bool> ViewCommandState(int id)
{
    QWidget* view = ActiveView();
    int state = -1;   // -1 the view does not take it, 0 disabled, 1 enabled
    if (view && view->metaObject()->indexOfMethod("CommandState(int)") >= 0)
        QMetaObject::invokeMethod(view, "CommandState", Qt::DirectConnection, Q_RETURN_ARG(int, state),
                                  Q_ARG(int, id));
    // A missing view, a missing method and a negative answer all end as nullopt. That keeps "not
    // taken" apart from "disabled", which is state 0 and comes back as false.
    if (state < 0)
        return std::nullopt;
    return state != 0;
}

bool OpenTimetable(const QString& name, const QString& kind, int ownerId)
{
    return CTimetableLoader::OpenTimetable(name, kind, ownerId);
}

void RemoveOpenTitle(const QString& title)
{
    CTimetableWindows::RemoveOpenTitle(title);
}

void ShowItemBarSections(const QString& kind)
{
    if (CMainFrame* frame = CMainFrame::Get())
        frame->ShowItemBarSections(kind);
}

QString ComposeCaption()
{
    CSkedraApp* app = CSkedraApp::Instance();
    // Without an application object the caption is composed for a null client area.
    return CTimetableWindows::ComposeMainCaption(app ? app->m_pMdiArea.data() : nullptr);
}

bool FocusActiveGrid()
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    // False also covers a view that has no grid yet, so the dereference below always has an
    // object.
    if (!view || !view->m_pGrid)
        return false;
    CTimetableGrid& grid = *view->m_pGrid;
    grid.setFocus(Qt::OtherFocusReason);
    // The first ordinary cell, under the merged title row and the period row.
    grid.SetSelectedRange(2, 1, 2, 1, false, true);
    grid.SetFocusCell(2, 1);
    return true;
}

bool LoadTimetableList() { return CTimetableWindows::LoadTimetableList(); }

}  // namespace TimetableLink
