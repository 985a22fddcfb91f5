/*
 * Runs the grid of one timetable window: its placeholder, headings, lesson cells, editing commands
 * and focus. OnInitialUpdate creates the grid, so most methods first test m_pGrid. Cell items go
 * through WriteItem, which picks text and background for the kind shown, to WriteCell, which adds
 * the stored period style; a CellFill lets many writes share one read of it. The stored timetable
 * in m_timetable takes precedence over m_settings, which serves until an ID is known.
 * m_bReportMode makes clear, cut and paste do nothing and keeps a report from becoming the current
 * timetable on focus.
 */
#include "timetable/SkedraView.h"

#include "app/SkedraApp.h"
#include "app/SkedraDoc.h"
#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "resource.h"
#include "timetable/CellText.h"
#include "timetable/TimetableClipboardText.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>

namespace {

constexpr int kGridId = 100;
constexpr int kPlaceholderRows = 7;
constexpr int kPlaceholderColumns = 10;

// A heading's look: font face, size used directly as the font height, text colour.
struct HeadStyle {
    QString font;
    int size = 0;
    COLORREF colour = 0;
};

LOGFONT HeadFont(const QString& face, int height)
{
    LOGFONT lf;
    // The height is passed on unchanged, with no conversion from points, so a stored size of 20
    // gives a font height of 20.
    lf.lfHeight = height;
    lf.lfWeight = 0;
    lf.lfFaceName = face;
    return lf;
}

void SetHeadCell(CGridCtrl& grid, int row, int column, const QString& text, const HeadStyle& style)
{
    GridItem item;
    item.row = row;
    item.col = column;
    // The mask names the fields set below; a field added to the item needs its flag here too.
    item.mask = GRID_MASK_TEXT | GRID_MASK_TEXTCOLOR | GRID_MASK_FONT;
    item.strText = text;
    item.crFgClr = style.colour;
    item.lfFont = HeadFont(style.font, style.size);
    grid.SetItem(&item);
}

HeadStyle ElementHeadStyle(int element)
{
    const ElementStyle& style = CSkedraApp::Get().m_Settings.m_ElementStyles[element];
    return {style.m_strFont, style.m_nSize, style.m_crColor};
}

HeadStyle StyleOf(const ElementFormat& element)
{
    return {element.m_strFont, element.m_nSize, static_cast<COLORREF>(element.m_crColor)};
}

TimetablePeriodStyle PeriodStyleOf(const std::optional<TimetableFormat>& format)
{
    // Without a stored format, found stays false, and WriteCell then leaves font and text colour
    // out of what it writes.
    if (!format)
        return {};
    const ElementFormat& period = (*format)[FormatElement::Periods];
    return {true, period.m_strFont, period.m_nSize, static_cast<COLORREF>(period.m_crColor)};
}

// A new store is made for each call, so it works on the connection the application holds at that
// moment.
CTimetableStore Timetables() { return CTimetableStore(CSkedraApp::Get().m_Connection); }

}  // namespace

CSkedraView::CSkedraView(QWidget* parent) : QWidget(parent), m_pDocument(new CSkedraDoc(this))
{
    setFocusPolicy(Qt::StrongFocus);
}

CSkedraView::~CSkedraView()
{
    // The grid is a child widget and is deleted only later, by the QWidget base destructor; its
    // cells are emptied while this view still exists.
    if (m_pGrid)
        m_pGrid->DeleteAllItems();
}

void CSkedraView::OnInitialUpdate()
{
    // Stands before the early return, so a repeated call still makes this the active view although
    // the grid is built only once.
    CSkedraApp::Get().m_pActiveView = this;
    if (m_pGrid)
        return;
    m_pGrid = new CTimetableGrid(this);
    m_pGrid->SetDlgCtrlID(kGridId);
    m_pGrid->setGeometry(rect());
    m_pGrid->SetAllowEdit(false);
    m_pGrid->SetRowCount(kPlaceholderRows);
    m_pGrid->SetColumnCount(kPlaceholderColumns);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetSelectionEnabled(true);
    // With the grid as focus proxy, focus goes to the grid and not to the view; the event filter
    // is what lets OnSetFocus run then.
    m_pGrid->installEventFilter(this);
    setFocusProxy(m_pGrid);
    // Sample content until a header is filled: the cell at row 2, column 3 shows "6", and the
    // corner shows "Column 0" because the row test comes first.
    for (int row = 0; row < kPlaceholderRows; ++row) {
        for (int column = 0; column < kPlaceholderColumns; ++column) {
            GridItem item;
            item.row = row;
            item.col = column;
            item.mask = GRID_MASK_TEXT | GRID_MASK_FORMAT;
            if (row == 0) {
                item.nFormat = DT_WORDBREAK;
                item.strText = QStringLiteral("Column %1").arg(column);
            } else if (column == 0) {
                item.nFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
                item.strText = QStringLiteral("Row %1").arg(row);
            } else {
                item.nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
                item.strText = QString::number(row * column);
            }
            m_pGrid->SetItem(&item);
        }
    }
    m_pGrid->AutoSize();
    m_pGrid->show();
}

void CSkedraView::OnSetFocus()
{
    // A report hides the bar and returns before m_pActiveView is touched, so the timetable that
    // was current stays current.
    if (m_bReportMode) {
        TimetableHooks::ShowItemBar(false);
        return;
    }
    // The sections are chosen before the bar is shown, and the layout is redone last, when both
    // are settled.
    TimetableHooks::ShowItemBarSections(m_settings.ViewBy);
    CSkedraApp::Get().m_pActiveView = this;
    CTimetableWindows::FollowActiveView(*this);
    TimetableHooks::ShowItemBar(true);
    TimetableHooks::RelayoutItemBar();
}

void CSkedraView::ShowCollegeName(const QString& college)
{
    CGridCellBase* title = m_pGrid ? m_pGrid->GetCell(0, 0) : nullptr;
    if (!title)
        return;
    const QString heading = title->GetText();
    const qsizetype lineEnd = heading.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return;   // not a timetable heading
    // The rest is taken from the line break onwards, break included: "Old\nClass A" with the
    // college "New" becomes "New\nClass A".
    title->SetText(college + heading.mid(lineEnd));
    m_pGrid->Refresh();   // the row and column sizes stay as the timetable stores them
}

void CSkedraView::FillTimetableHeader(const TimetableTitles& titles)
{
    // Allows the header to be filled before the window had its initial update; from here on the
    // grid exists.
    if (!m_pGrid)
        OnInitialUpdate();
    CGridCtrl& grid = *m_pGrid;
    try {
        CSkedraApp& app = CSkedraApp::Get();
        const int days = static_cast<int>(titles.m_arrDayTitles.size());
        const int periods = static_cast<int>(titles.m_arrPeriodTitles.size());
        grid.DeleteAllItems();
        grid.SetShowTitleTips(false);
        const QString heading = CellText::Heading(app.GetCollegeName(), titles.m_strViewBy, titles.m_strName);
        m_strFileName = titles.m_strName;
        // Two rows are added for the merged title and the period titles, one column for the day
        // titles. Five days and eight periods give 7 rows and 9 columns, with day j at row j + 2
        // and period i at column i + 1.
        grid.SetRowCount(days + 2);
        grid.SetColumnCount(periods + 1);
        grid.SetFixedRowCount(2);
        grid.SetFixedColumnCount(1);
        // The grid keeps a default cell for each mix of fixed and free row and column, so all four
        // get the same starting size.
        for (const bool fixedRow : {false, true}) {
            for (const bool fixedColumn : {false, true}) {
                CGridDefaultCell* cell = grid.GetDefaultCell(fixedRow, fixedColumn);
                cell->SetWidth(50);
                cell->SetHeight(50);
            }
        }
        // The stored look is read by the timetable's ID, so SetTimetable has to come before this
        // call for the look to be used.
        const std::optional<TimetableLook> look =
            HoldsTimetable() ? Timetables().ReadLook(m_timetable.id) : std::nullopt;
        HeadStyle columnHead = ElementHeadStyle(kColumnHeaderElement);
        HeadStyle rowHead = ElementHeadStyle(kRowHeaderElement);
        if (look) {
            columnHead = StyleOf(look->format[FormatElement::ColumnHeaders]);
            rowHead = StyleOf(look->format[FormatElement::RowHeaders]);
            ApplyStyleColour(look->style);
        } else {
            ApplyStyleColour(titles.m_strStyle);
        }
        // A missing look stores a style with found false, not an empty optional, so
        // PeriodStyleOfCells does not go back to the database for every cell of the fill.
        if (m_nFillDepth > 0)   // the cells of this fill take the period style read with it
            m_fillStyle = PeriodStyleOf(look ? std::optional<TimetableFormat>(look->format) : std::nullopt);
        for (int i = 0; i < periods; ++i)
            SetHeadCell(grid, 1, i + 1, titles.m_arrPeriodTitles.at(i), columnHead);
        for (int j = 0; j < days; ++j)
            SetHeadCell(grid, j + 2, 0, titles.m_arrDayTitles.at(j), rowHead);
        // The title spans column 0 to the last period column, and its text sits in cell (0, 0),
        // where ShowCollegeName looks for it.
        grid.MergeCells(0, 0, 0, periods);
        if (CGridCellBase* title = grid.GetCell(0, 0)) {
            // Starts from a copy of the cell's font, if it has one, so that only weight and height
            // change and the face is kept.
            LOGFONT font = title->GetFont() ? *title->GetFont() : LOGFONT();
            font.lfWeight = 700;
            font.lfHeight = 20;
            title->SetTextColor(0xFF0000);
            title->SetFormat(DT_CENTER | DT_WORDBREAK);
            title->SetFont(&font);
            title->SetText(heading);
        }
        // Sizing comes last because it depends on the texts and fonts set above.
        grid.AutoSize();
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Error occurred while filling timetable Header and Footer"));
    }
}

bool CSkedraView::ShowsOwner(TimetableKind kind, int ownerId) const
{
    if (m_bReportMode)
        return false;
    if (HoldsTimetable())
        return m_timetable.kind == kind && m_timetable.ownerId == ownerId;
    return m_settings.Kind() == kind && m_settings.OwnerId() == ownerId;
}

std::optional<TimetableKind> CSkedraView::ShownKind() const
{
    if (m_bReportMode)
        return std::nullopt;
    if (HoldsTimetable())
        return m_timetable.kind;
    return m_settings.Kind();
}

void CSkedraView::WriteItem(int row, int column, const CellItem& item)
{
    const std::optional<TimetableKind> kind = ShownKind();
    // The line order depends on the kind shown. With no kind, as in a report, the text is empty
    // and only the background of the item's own kind is written.
    const CellText::Shown shown = kind ? CellText::ShownOf(item, *kind)
                                       : CellText::Shown{QString(), CellText::BackgroundOfKind(item.m_nKind)};
    WriteCell(row, column, shown.text, shown.background);
}

void CSkedraView::WriteCell(int row, int column, const QString& text, COLORREF background)
{
    if (!m_pGrid)
        return;
    // A blank cell is left as a fresh grid shows it: the period look is for lessons and marks.
    const bool blank = text.isEmpty() && background == CellText::kDefaultColour;
    // A blank cell skips the style lookup, which also spares a database read outside a CellFill.
    const TimetablePeriodStyle style = blank ? TimetablePeriodStyle{} : PeriodStyleOfCells();
    GridItem cell;
    cell.row = row;
    cell.col = column;
    cell.mask = GRID_MASK_TEXT | GRID_MASK_BACKCOLOR | GRID_MASK_FORMAT;
    cell.strText = text;
    cell.crBkClr = background;
    cell.nFormat = DT_WORDBREAK;
    if (style.found) {
        cell.mask |= GRID_MASK_TEXTCOLOR | GRID_MASK_FONT;
        cell.crFgClr = style.colour;
        cell.lfFont = HeadFont(style.font, style.size);
    }
    m_pGrid->SetItem(&cell);
    // The mask above carries no font or text colour for a blank cell, so a cleared lesson would
    // keep its old look; both are reset by hand.
    if (blank) {
        if (CGridCellBase* written = m_pGrid->GetCell(row, column)) {
            written->SetFont(nullptr);
            written->SetTextColor(CLR_DEFAULT);
        }
    }
    m_pGrid->AutoSize();
}

// A window whose timetable was created after it opened takes it from its owner's row once
// that row exists.
TimetablePeriodStyle CSkedraView::ReadPeriodStyle()
{
    if (!HoldsTimetable()) {
        const std::optional<TimetableKind> kind = ShownKind();
        if (!kind)
            return {};
        const std::optional<int> id = Timetables().TimetableOfOwner(m_settings.ViewBy, m_settings.OwnerId());
        if (!id)
            return {};
        // Keeping the found timetable makes HoldsTimetable true, so later reads skip the search by
        // owner, and ShowsOwner, ShownKind and the header use it from then on.
        m_timetable = {*id, *kind, m_settings.OwnerId(), m_settings.Name};
    }
    return PeriodStyleOf(Timetables().ReadFormat(m_timetable.id));
}

CSkedraView::CellFill::~CellFill()
{
    // Fills may be nested: going from depth 2 to 1 keeps the shared style, and only the outermost
    // end drops it, so the next fill reads afresh.
    if (--m_view.m_nFillDepth == 0)
        m_view.m_fillStyle.reset();
}

TimetablePeriodStyle CSkedraView::PeriodStyleOfCells()
{
    if (m_nFillDepth == 0)
        return ReadPeriodStyle();
    // Read on the first cell that needs it. A result of "not found" is kept as well, so it is not
    // looked up again within the fill.
    if (!m_fillStyle)
        m_fillStyle = ReadPeriodStyle();
    return *m_fillStyle;
}

void CSkedraView::SetFocusCellItem(const CellItem& item)
{
    if (!m_pGrid)
        return;
    try {
        const GridCellPos focus = m_pGrid->GetFocusCell();
        WriteItem(focus.row, focus.col, item);
    } catch (const CDbError& e) {
        // Writing a cell may read the period style from the database, which is why a database
        // error can arrive here.
        TimetableMessage::Show(e.ErrorMessage());
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
}

void CSkedraView::SetCellItem(int row, int column, const CellItem& item)
{
    if (!m_pGrid)
        return;
    try {
        WriteItem(row, column, item);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Error occurred while setting timetable contents"));
    }
}

void CSkedraView::UpdateItemBar()
{
    TimetableHooks::ShowItemBarSections(m_settings.ViewBy);
}

void CSkedraView::ApplyStyleColour(const QString& style)
{
    if (!m_pGrid)
        return;
    // A style name without a known colour leaves the present line colour as it is.
    if (const auto colour = CellText::LineColourOfStyle(style))
        m_pGrid->SetGridLineColor(*colour);
}

COLORREF CSkedraView::GetGridLineColour() const
{
    return m_pGrid ? m_pGrid->GetGridLineColor() : CLR_DEFAULT;
}

int CSkedraView::GetFocusRow() const
{
    // -1 stands for "no grid", so callers must test the result before using it as an index.
    return m_pGrid ? m_pGrid->GetFocusCell().row : -1;
}

int CSkedraView::GetFocusColumn() const
{
    return m_pGrid ? m_pGrid->GetFocusCell().col : -1;
}

QString CSkedraView::CellLine(int row, int column, int line)
{
    if (!m_pGrid)
        return {};
    // Reading a line moves the grid's focus to that cell, and the text is then taken from the
    // focus cell. The three line getters therefore change state and are not const.
    m_pGrid->SetFocusCell(row, column);
    const GridCellPos focus = m_pGrid->GetFocusCell();
    const CellText::Lines lines = CellText::Split(m_pGrid->GetItemText(focus.row, focus.col));
    return line == 1 ? lines.first : line == 2 ? lines.second : lines.third;
}

QString CSkedraView::GetCellFirstLine(int row, int column) { return CellLine(row, column, 1); }
QString CSkedraView::GetCellSecondLine(int row, int column) { return CellLine(row, column, 2); }
QString CSkedraView::GetCellThirdLine(int row, int column) { return CellLine(row, column, 3); }

QString CSkedraView::GetColumnTitle(int column) const
{
    // Row 1 holds the period titles only after FillTimetableHeader; in the placeholder grid it is
    // an ordinary row.
    return m_pGrid ? m_pGrid->GetItemText(1, column) : QString();
}

QString CSkedraView::GetRowTitle(int row) const
{
    return m_pGrid ? m_pGrid->GetItemText(row, 0) : QString();
}

QString CSkedraView::GetRowHeaderText(int row) const
{
    return GetRowTitle(row);
}

QString CSkedraView::GetColumnHeaderText(int column) const
{
    // Takes the last fixed row: row 1 under a filled header with two fixed rows, row 0 in the
    // placeholder grid with one.
    return m_pGrid ? m_pGrid->GetItemText(m_pGrid->GetFixedRowCount() - 1, column) : QString();
}

GridCellRange CSkedraView::GetSelectedRange() const
{
    return m_pGrid ? m_pGrid->GetSelectedCellRange() : GridCellRange();
}

CGridCellBase* CSkedraView::GetCell(int row, int column) const
{
    if (!m_pGrid || row < 0 || column < 0 || row >= m_pGrid->GetRowCount() || column >= m_pGrid->GetColumnCount())
        return nullptr;
    return m_pGrid->GetCell(row, column);
}

QString CSkedraView::GetClassAtCell(int row, int column)
{
    try {
        const std::optional<TimetableKind> kind = ShownKind();
        // The class stands on the third line of a room's cell and on the first line of a tutor's.
        // Other kinds and reports return an empty text, yet the focus still moves to the cell, as
        // it does in the two cases that read a line.
        if (kind == TimetableKind::Room)
            return GetCellThirdLine(row, column);
        if (kind == TimetableKind::Tutor)
            return GetCellFirstLine(row, column);
        if (m_pGrid)
            m_pGrid->SetFocusCell(row, column);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
    return {};
}

bool CSkedraView::IsCellSelected(int row, int column) const
{
    return m_pGrid && m_pGrid->IsCellSelected(row, column);
}

void CSkedraView::RedrawGrid()
{
    if (m_pGrid)
        m_pGrid->viewport()->update();
}

void CSkedraView::OnEditClear()
{
    if (m_bReportMode)
        return;   // a report's cells are never stored
    TimetableHooks::ClearSelectedCells();
}

void CSkedraView::OnClearScreen()
{
    try {
        QMdiArea* area = CSkedraApp::Get().m_pMdiArea;
        if (!area)
            return;
        // subWindowList returns a list of its own, so closing frames does not disturb the loop.
        // Report windows are views of this type too and close with the rest; frames holding other
        // widgets stay open.
        for (QMdiSubWindow* frame : area->subWindowList()) {
            if (qobject_cast<CSkedraView*>(frame->widget()))
                frame->close();
        }
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
}

QString CSkedraView::GetActiveTimetableTitle() const
{
    try {
        // The title comes from the main window's caption, not from this view's own fields, so it
        // names the window that is active at the time of the call.
        return TimetableClipboardText::TitleOfCaption(CTimetableWindows::MainCaption());
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
    return {};
}

void CSkedraView::OnEditCopy()
{
    // The source is recorded before the grid copies, and OnEditPaste compares the active title
    // with it.
    CSkedraApp::Get().m_strClipboardSource = GetActiveTimetableTitle();
    if (m_pGrid)
        m_pGrid->OnEditCopy();
}

void CSkedraView::OnEditCut()
{
    if (m_bReportMode)
        return;
    try {
        CSkedraApp::Get().m_strClipboardSource = GetActiveTimetableTitle();
        if (m_pGrid)
            m_pGrid->OnEditCut();
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
}

void CSkedraView::OnEditPaste()
{
    if (m_bReportMode)
        return;
    try {
        // Cells copied while "A" was the active title are refused while "B" is. The test runs
        // before the grid is touched, so a refused paste changes nothing.
        if (GetActiveTimetableTitle() != CSkedraApp::Get().m_strClipboardSource) {
            TimetableMessage::Show(QStringLiteral("Paste operation is allowed only on the same time table"));
            return;
        }
        if (m_pGrid)
            m_pGrid->OnEditPaste();
        CTimetableWindows::RedrawActiveGrid();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown error"));
    }
}

bool CSkedraView::OnCmdMsg(int id)
{
    // True means the id was handled here, even if nothing happened, as with Cut in a report. False
    // lets the context menu pass the id on to TimetableHooks::RunCommand.
    switch (id) {
    case ID_TIMETABLE_CUT: OnEditCut(); return true;
    case ID_TIMETABLE_COPY: OnEditCopy(); return true;
    case ID_TIMETABLE_PASTE: OnEditPaste(); return true;
    // The grid's own Copy leaves the clipboard's source as it was; its Cut and Paste stay
    // disabled, since editing is off in a timetable window.
    case ID_EDIT_COPY:
        if (m_pGrid)
            m_pGrid->OnEditCopy();
        return true;
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
        return true;
    case ID_EDIT_SELECT_ALL:
    case ID_SELECT_ALL:
        if (m_pGrid)
            m_pGrid->OnEditSelectAll();
        return true;
    case ID_EDIT_CLEAR: OnEditClear(); return true;
    case ID_CLEAR_SCREEN: OnClearScreen(); return true;
    case ID_EDIT_UNDO: return true;   // answered; there is nothing to undo
    default: return false;
    }
}

QMenu* CSkedraView::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setTitle(QStringLiteral("&Edit"));
    const auto add = [this, menu](const QString& text, int id, bool writes = false) {
        QAction* action = menu->addAction(text, this, [this, id] {
            // Find and Replace have no case in OnCmdMsg, so they reach the hook; the other entries
            // are answered by the view itself.
            if (!OnCmdMsg(id))
                TimetableHooks::RunCommand(id);
        });
        // A report's cells are never stored.
        action->setEnabled(!(writes && m_bReportMode));
    };
    add(QStringLiteral("Cu&t"), ID_TIMETABLE_CUT, true);
    add(QStringLiteral("&Copy"), ID_TIMETABLE_COPY);
    add(QStringLiteral("&Paste"), ID_TIMETABLE_PASTE, true);
    add(QStringLiteral("C&lear"), ID_EDIT_CLEAR, true);
    add(QStringLiteral("Select &All"), ID_SELECT_ALL);
    menu->addSeparator();
    add(QStringLiteral("&Find"), ID_EDIT_FIND);
    add(QStringLiteral("&Replace"), ID_EDIT_REPLACE);
    return menu;
}

void CSkedraView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pGrid) {
        // The grid is in no layout, so it follows the view's size only through this call.
        m_pGrid->setGeometry(rect());
        m_pGrid->viewport()->update();
    }
}

void CSkedraView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    // exec returns once the menu has closed, and a chosen command has run by then, so the menu can
    // be deleted right after it.
    menu->exec(event->globalPos());
    delete menu;
}

void CSkedraView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Covers focus that reaches the view itself; focus that lands on the grid comes through
    // eventFilter.
    OnSetFocus();
}

bool CSkedraView::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only observes: the event goes on to the base class and is not consumed here, so
    // the grid still handles its own focus change.
    if (watched == m_pGrid && event->type() == QEvent::FocusIn)
        OnSetFocus();
    return QWidget::eventFilter(watched, event);
}
