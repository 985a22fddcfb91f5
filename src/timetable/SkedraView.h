#pragma once
// The view of one timetable window: it owns the window's grid, fills its header (merged
// title, period titles, day titles), writes cell items in the line order of its kind and
// answers the questions the placement routines and editing commands ask about cells.
#include "app/AppRecords.h"
#include "controls/grid/GridRecords.h"
#include "model/TimetableRef.h"
#include "timetable/TimetableTitles.h"
#include "timetable/TimetableViewSettings.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class CGridCellBase;
class CSkedraDoc;
class CTimetableGrid;
class QMenu;

// The stored period font of the view's timetable; none found when it has no row.
struct TimetablePeriodStyle {
    bool found = false;
    QString font;
    int size = 0;
    COLORREF colour = 0;
};

class CSkedraView : public QWidget {
    Q_OBJECT
public:
    explicit CSkedraView(QWidget* parent = nullptr);
    ~CSkedraView() override;

    // Creates the grid with its placeholder content and makes this the active view.
    void OnInitialUpdate();
    // The current timetable follows the view that gets the focus (not for reports).
    void OnSetFocus();

    CSkedraDoc* GetDocument() const { return m_pDocument; }
    CTimetableGrid* Grid() const { return m_pGrid; }

    // The saved timetable the window shows: set by the loader and by creation; none (ID 0)
    // for a report and for a window whose timetable is still being created.
    void SetTimetable(const TimetableRef& timetable) { m_timetable = timetable; }
    const TimetableRef& Timetable() const { return m_timetable; }
    bool HoldsTimetable() const { return m_timetable.id != 0; }
    // A timetable window (not a report) of this owner: by the timetable it holds, else by
    // the owner its settings name.
    bool ShowsOwner(TimetableKind kind, int ownerId) const;

    // The header takes the stored look of the view's own timetable (the application's
    // element styles and the titles' style when it has no row).
    void FillTimetableHeader(const TimetableTitles& titles);
    // The heading's first line, the college name, becomes this name.
    void ShowCollegeName(const QString& college);
    void SetFocusCellItem(const CellItem& item);
    void SetCellItem(int row, int column, const CellItem& item);
    // The one writer of what a cell shows: its text, its background, and the period font
    // and colour that the view's own timetable stores. Every fill and refresh writes
    // through it.
    void WriteCell(int row, int column, const QString& text, COLORREF background);
    // While one lasts, the cells written share one read of the stored period style (a load
    // or a refresh writes many cells); outside one, each cell reads it as stored.
    class CellFill {
    public:
        explicit CellFill(CSkedraView& view) : m_view(view) { ++m_view.m_nFillDepth; }
        ~CellFill();
        CellFill(const CellFill&) = delete;
        CellFill& operator=(const CellFill&) = delete;

    private:
        CSkedraView& m_view;
    };
    void SetViewSettings(const TimetableViewSettings& settings) { m_settings = settings; }
    TimetableViewSettings GetViewSettings() const { return m_settings; }
    void UpdateItemBar();
    void ApplyStyleColour(const QString& style);

    int GetFocusRow() const;
    int GetFocusColumn() const;
    QString GetCellFirstLine(int row, int column);
    QString GetCellSecondLine(int row, int column);
    QString GetCellThirdLine(int row, int column);
    QString GetColumnTitle(int column) const;
    QString GetRowTitle(int row) const;
    QString GetRowHeaderText(int row) const;
    QString GetColumnHeaderText(int column) const;
    GridCellRange GetSelectedRange() const;
    // The grid's cell; null when the row or column lies outside the grid.
    CGridCellBase* GetCell(int row, int column) const;
    QString GetClassAtCell(int row, int column);
    bool IsCellSelected(int row, int column) const;
    COLORREF GetGridLineColour() const;
    void RedrawGrid();
    // The "&Edit" popup the right button shows (Cut, Copy, Paste, Clear, Select All, Find,
    // Replace); owned by the caller.
    QMenu* CreateContextMenu();

    // Commands of the view: true when the view (or its grid) answered the command id
    // (Copy, Cut, Paste, Select All, Clear, Clear Screen, Undo).
    bool OnCmdMsg(int id);
    // The same, for callers that reach the view by the command's name.
    Q_INVOKABLE bool OnCommand(int id) { return OnCmdMsg(id); }
    void OnEditClear();
    void OnClearScreen();
    // Copy and Cut remember this window as the clipboard's source; Paste takes cells back
    // only into that window, so every pasted line keeps the meaning it had.
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    // The active timetable window's title, read from the main window's caption.
    QString GetActiveTimetableTitle() const;

    bool m_bReportMode = false;
    CTimetableGrid* m_pGrid = nullptr;
    TimetableViewSettings m_settings;
    QList<GridCellPos> m_arrRefusedCells;   // kept by Replace
    QString m_strFileName;

    // A new window's first size (the client area places and sizes it from this).
    QSize sizeHint() const override { return {640, 420}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString CellLine(int row, int column, int line);
    void WriteItem(int row, int column, const CellItem& item);
    TimetablePeriodStyle PeriodStyleOfCells();
    TimetablePeriodStyle ReadPeriodStyle();
    // The kind the view shows: its timetable's, else its settings' (none for a report).
    std::optional<TimetableKind> ShownKind() const;

    CSkedraDoc* m_pDocument;
    TimetableRef m_timetable;
    int m_nFillDepth = 0;
    std::optional<TimetablePeriodStyle> m_fillStyle;   // read once in a fill
};
