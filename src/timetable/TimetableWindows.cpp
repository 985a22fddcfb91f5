/*
 * Finds timetable views by walking the client area's subwindows and keeps the application's
 * open-title list, active view and current timetable ID in step with them. A window opens in two
 * steps: CreateTimetableWindow makes it current, then OpenTimetableWindow titles and fills
 * whichever view is current. Closing and renaming walk the list from OpenViews and report the
 * caption change once, after the loop. The read operations forward to the active view and give a
 * fixed value when there is none.
 */
#include "timetable/TimetableWindows.h"

#include "app/SkedraApp.h"
#include "app/SkedraDoc.h"
#include "controls/grid/GridCellBase.h"
#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "timetable/ChildFrame.h"
#include "timetable/ItemBar.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableMessage.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace {

// Null without an application object as well as without a client area, so callers test one pointer
// for both.
QMdiArea* ClientArea()
{
    CSkedraApp* app = CSkedraApp::Instance();
    return app ? app->m_pMdiArea.data() : nullptr;
}

CSkedraView* ViewOfFrame(const QMdiSubWindow* frame)
{
    // A window that is closing (hidden, deleted later) is no longer a timetable window.
    if (!frame || frame->isHidden())
        return nullptr;
    // A subwindow that holds some other widget gives null here, and callers pass it over.
    return qobject_cast<CSkedraView*>(frame->widget());
}

// The document's title comes first; the frame's own title serves while the document has none or
// the widget is no timetable view. The frame must not be null.
QString TitleOfFrame(const QMdiSubWindow* frame)
{
    if (const auto* view = qobject_cast<const CSkedraView*>(frame->widget())) {
        if (!view->GetDocument()->GetTitle().isEmpty())
            return view->GetDocument()->GetTitle();
    }
    return frame->windowTitle();
}

CTimetableStore Timetables() { return CTimetableStore(CSkedraApp::Get().m_Connection); }

// A text that names no kind matches no window, so closing or renaming by such a kind changes
// nothing.
bool ShowsOwner(const CSkedraView& view, const QString& kind, int ownerId)
{
    const std::optional<TimetableKind> shown = CellText::KindOf(kind);
    return shown && view.ShowsOwner(*shown, ownerId);
}

// The window goes at once from the open titles, and its frame gives up its title, so that
// the late report of its destruction cannot take the entry of a window opened since.
void CloseView(CSkedraView* view)
{
    CSkedraApp& app = CSkedraApp::Get();
    // Matched by view and not by title, so another window's entry stays even if its text is the
    // same.
    app.m_arrOpenTitles.removeIf([view](const CViewListItem& item) { return item.m_pView == view; });
    // Closing a background window leaves the current timetable alone; only the active view takes
    // it along.
    if (app.m_pActiveView == view) {
        app.m_pActiveView = nullptr;
        app.m_nTimetableId = 0;
    }
    if (QMdiSubWindow* frame = CTimetableWindows::FrameOf(view)) {
        // Emptied before close(), because RemoveOpenTitle finds its entry by title text.
        frame->setWindowTitle(QString());
        frame->close();
    }
}

int CloseViewsWhere(const std::function<bool(const CSkedraView&)>& matches)
{
    int closed = 0;
    // OpenViews hands back a list of its own, so closing subwindows inside the loop does not
    // disturb the iteration.
    for (CSkedraView* view : CTimetableWindows::OpenViews()) {
        if (matches(*view)) {
            CloseView(view);
            ++closed;
        }
    }
    if (closed > 0)
        TimetableHooks::CaptionChanged();
    return closed;
}

}  // namespace

QList<CSkedraView*> CTimetableWindows::OpenViews()
{
    QList<CSkedraView*> views;
    if (QMdiArea* area = ClientArea())
        for (QMdiSubWindow* frame : area->subWindowList())
            if (CSkedraView* view = ViewOfFrame(frame))
                views << view;
    return views;
}

CSkedraView* CTimetableWindows::CreateTimetableWindow()
{
    QMdiArea* area = ClientArea();
    if (!area)
        return nullptr;
    auto* view = new CSkedraView;
    auto* frame = new CChildFrame;
    // The frame takes ownership of the view and the client area that of the frame, so the returned
    // pointer is not the caller's to delete.
    frame->setWidget(view);
    area->addSubWindow(frame);
    frame->show();
    // OpenTimetableWindow takes its view from the current subwindow, so the new one has to be
    // current before that call.
    area->setActiveSubWindow(frame);
    view->OnInitialUpdate();
    return view;
}

bool CTimetableWindows::OpenTimetableWindow(const TimetableTitles& titles)
{
    // Without an active timetable view nothing is titled and the answer is still true: false is
    // kept for a title that is already open.
    CSkedraView* view = GetActiveTimetableView();
    if (!view)
        return true;
    CSkedraApp& app = CSkedraApp::Get();
    const QString title = CellText::WindowTitle(titles.m_strViewBy, titles.m_strName);
    for (qsizetype i = 0; i < app.m_arrOpenTitles.size(); ++i) {
        const CViewListItem& item = app.m_arrOpenTitles.at(i);
        if (item.m_strTitle != title)
            continue;
        if (!item.m_pView) {   // its window is gone: the title is free again
            // Stepping back lets the loop's ++i land on the entry that moved into the gap:
            // removing index 2 makes i 1, then 2 again.
            app.m_arrOpenTitles.removeAt(i--);
            continue;
        }
        // Copied first: closing the new window may change the list.
        const QPointer<CSkedraView> openView = item.m_pView;
        if (QMdiSubWindow* created = FrameOf(view))
            created->close();
        // The QPointer turns null if the open view is destroyed meanwhile; FrameOf then gives null
        // and nothing is activated.
        if (QMdiSubWindow* open = FrameOf(openView); open && app.m_pMdiArea)
            app.m_pMdiArea->setActiveSubWindow(open);
        app.m_pActiveView = openView;   // not the window that is going
        TimetableHooks::CaptionChanged();
        return false;
    }
    // The entry, the document and the frame all take the same text, since later lookups compare
    // titles exactly.
    app.m_arrOpenTitles.append(CViewListItem{view, title});
    view->FillTimetableHeader(titles);
    view->GetDocument()->SetTitle(title);
    if (QMdiSubWindow* frame = FrameOf(view))
        frame->setWindowTitle(title);
    TimetableHooks::CaptionChanged();
    return true;
}

// Removes the first exact match only. A title not in the list, such as the empty one CloseView
// leaves on a frame, removes nothing, but the check for an empty list still runs, so the item bar
// comes back after the last window either way. The result is true in every case.
bool CTimetableWindows::RemoveOpenTitle(const QString& title)
{
    CSkedraApp& app = CSkedraApp::Get();
    for (qsizetype i = 0; i < app.m_arrOpenTitles.size(); ++i) {
        if (app.m_arrOpenTitles.at(i).m_strTitle == title) {
            app.m_arrOpenTitles.removeAt(i);
            break;
        }
    }
    // With no timetable left every kind can be placed again: all sections and the bar show.
    if (app.m_arrOpenTitles.isEmpty()) {
        if (app.m_pItemBar)
            app.m_pItemBar->ShowAllSections(true);
        else
            TimetableHooks::ShowItemBar(true);
    }
    return true;
}

bool CTimetableWindows::LoadTimetableList()
{
    CSkedraApp& app = CSkedraApp::Get();
    // Cleared before the read, so a failed read does not leave the old entries standing as if they
    // were current.
    app.m_arrTimetables.clear();
    try {
        for (const StoredTimetable& row : Timetables().List()) {
            TimetableEntry entry;
            entry.m_strName = row.m_strName;
            entry.m_strViewBy = row.m_strViewBy;
            entry.m_nOwnerId = row.m_nOwnerId;
            app.m_arrTimetables.append(entry);
        }
        return true;
    } catch (const CDbError& e) {
        app.ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    return false;
}

CSkedraView* CTimetableWindows::GetActiveTimetableView()
{
    QMdiArea* area = ClientArea();
    return area ? ViewOfFrame(area->currentSubWindow()) : nullptr;
}

QMdiSubWindow* CTimetableWindows::FrameOf(const CSkedraView* view)
{
    // Climbs the whole parent chain, so the view need not be the frame's direct child; a null view
    // skips the loop and gives null.
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
    }
    return nullptr;
}

void CTimetableWindows::ShowCollegeName()
{
    const QString college = CSkedraApp::Get().GetCollegeName();
    for (CSkedraView* view : OpenViews())
        if (!view->m_bReportMode)
            view->ShowCollegeName(college);
}

bool CTimetableWindows::IsReportActive()
{
    const CSkedraView* view = GetActiveTimetableView();
    return view && view->m_bReportMode;
}

void CTimetableWindows::FollowActiveView(CSkedraView& view)
{
    // A report has no timetable of its own, so the current timetable ID stays as it was.
    if (view.m_bReportMode)
        return;
    const TimetableViewSettings settings = view.GetViewSettings();
    const std::optional<TimetableKind> kind = settings.Kind();
    if (!kind)
        return;   // still being set up: the loader or creation sets the current timetable
    CSkedraApp& app = CSkedraApp::Get();
    try {
        // Read again each time: the row may have gone since the window opened, and then no
        // write may take it for current.
        const std::optional<int> id = Timetables().TimetableOfOwner(settings.ViewBy, settings.OwnerId());
        // 0 stands for no current timetable.
        app.m_nTimetableId = id.value_or(0);
        // Only a view without a timetable is given one here; a view that already holds one keeps
        // it, even when its row is gone and the ID above became 0.
        if (id && !view.HoldsTimetable())
            view.SetTimetable({*id, *kind, settings.OwnerId(), settings.Name});
    } catch (const CDbError& e) {
        // After a failed read the ID of the window active before must not stay current for this
        // one.
        app.m_nTimetableId = 0;
        app.ShowDbDescription(e);
    }
}

QString CTimetableWindows::ComposeMainCaption(const QMdiArea* area)
{
    const QString app = QStringLiteral("Skedra");
    const QMdiSubWindow* frame = area ? area->currentSubWindow() : nullptr;
    // A closing frame is hidden but can still be the current subwindow, so its title leaves the
    // caption at once.
    if (!frame || frame->isHidden())
        return app;
    const QString title = TitleOfFrame(frame);
    if (frame->isMaximized())
        return app + QStringLiteral(" - [") + title + QLatin1Char(']');
    return app + QStringLiteral(" - ") + title;
}

QString CTimetableWindows::MainCaption()
{
    return ComposeMainCaption(ClientArea());
}

// The fallbacks, row 1 here and column 0 in GetFocusColumn, lie in the title row and title column,
// outside the booking cells, which start at row 2 and column 1.
int CTimetableWindows::GetFocusRow()
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetFocusRow() : 1;
}

int CTimetableWindows::GetFocusColumn()
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetFocusColumn() : 0;
}

QString CTimetableWindows::GetCellFirstLine(int row, int column)
{
    CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetCellFirstLine(row, column) : QString();
}

QString CTimetableWindows::GetCellSecondLine(int row, int column)
{
    CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetCellSecondLine(row, column) : QString();
}

QString CTimetableWindows::GetCellThirdLine(int row, int column)
{
    CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetCellThirdLine(row, column) : QString();
}

// Days run down the rows and periods across the columns, so a day is asked for by row and a period
// by column.
QString CTimetableWindows::GetDayTitle(int row)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetRowTitle(row) : QString();
}

QString CTimetableWindows::GetPeriodTitle(int column)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetColumnTitle(column) : QString();
}

QString CTimetableWindows::GetClassAtCell(int row, int column)
{
    CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetClassAtCell(row, column) : QString();
}

QString CTimetableWindows::GetRowHeaderText(int row)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetRowHeaderText(row) : QString();
}

QString CTimetableWindows::GetColumnHeaderText(int column)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetColumnHeaderText(column) : QString();
}

TimetableViewSettings CTimetableWindows::GetViewSettings()
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetViewSettings() : TimetableViewSettings();
}

GridCellRange CTimetableWindows::GetSelectedRange()
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetSelectedRange() : GridCellRange();
}

CGridCellBase* CTimetableWindows::GetActiveCell(int row, int column)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view ? view->GetCell(row, column) : nullptr;
}

bool CTimetableWindows::IsCellSelected(int row, int column)
{
    const CSkedraView* view = GetActiveTimetableView();
    return view && view->IsCellSelected(row, column);
}

void CTimetableWindows::RedrawActiveGrid()
{
    CSkedraView* view = GetActiveTimetableView();
    // When the current subwindow is no timetable view, the view the application last recorded as
    // active is redrawn instead. Instance() is tested first because this may be called with no
    // application object.
    if (!view && CSkedraApp::Instance())
        view = CSkedraApp::Get().m_pActiveView.data();
    if (view)
        view->RedrawGrid();
}

int CTimetableWindows::CloseAllTimetableWindows()
{
    return CloseViewsWhere([](const CSkedraView&) { return true; });
}

int CTimetableWindows::CloseOwnerWindows(const QString& kind, int ownerId)
{
    return CloseViewsWhere([&](const CSkedraView& view) { return ShowsOwner(view, kind, ownerId); });
}

int CTimetableWindows::CloseWindowsTitled(const QString& title, const CSkedraView* keep)
{
    // Either title is enough for a match, the document's or the frame's. With a null keep every
    // matching window closes. FrameOf finds a frame here because the views tested come from the
    // subwindows themselves.
    return CloseViewsWhere([&](const CSkedraView& view) {
        return &view != keep && (view.GetDocument()->GetTitle() == title || FrameOf(&view)->windowTitle() == title);
    });
}

int CTimetableWindows::RenameOwnerWindows(const QString& kind, int ownerId, const QString& newName)
{
    CSkedraApp& app = CSkedraApp::Get();
    const QString title = CellText::WindowTitle(kind, newName);
    int renamed = 0;
    for (CSkedraView* view : OpenViews()) {
        if (!ShowsOwner(*view, kind, ownerId))
            continue;
        // The name is held in the settings, the file name and the timetable reference; all three
        // change together so that readers of any one agree.
        view->m_settings.Name = newName;
        view->m_strFileName = newName;
        if (view->HoldsTimetable()) {
            // A copy is changed and set back whole, so the timetable's ID, kind and owner ID stay
            // as they were.
            TimetableRef renamedRef = view->Timetable();
            renamedRef.ownerName = newName;
            view->SetTimetable(renamedRef);
        }
        // Without the new title here, OpenTimetableWindow would not recognise this window and
        // would let a second one open for the same timetable.
        for (CViewListItem& item : app.m_arrOpenTitles)
            if (item.m_pView == view)
                item.m_strTitle = title;
        view->GetDocument()->SetTitle(title);
        FrameOf(view)->setWindowTitle(title);
        // Cell (0, 0) carries the heading, which is composed again from the college name, the kind
        // and the new name.
        if (CGridCellBase* heading = view->GetCell(0, 0)) {
            heading->SetText(CellText::Heading(app.GetCollegeName(), kind, newName));
            view->RedrawGrid();
        }
        ++renamed;
    }
    if (renamed > 0)
        TimetableHooks::CaptionChanged();
    return renamed;
}
