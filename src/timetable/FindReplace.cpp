/*
 * Searches the filled cells of a timetable grid for a text, and swaps one item's name for another
 * wherever a cell shows it. Both walk the grid through one scan helper that stops when its visitor
 * returns true. A replacement first works out which line of a cell holds the item in this kind of
 * timetable, then sends each matching cell through a placement function chosen by the item's kind.
 * Refusals travel as a code in the application's auto-fill state, are collected per cell, and
 * become messages after the scan.
 */
#include "timetable/FindReplace.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"
#include "timetable/CellText.h"
#include "timetable/FindDlg.h"
#include "timetable/Placement.h"
#include "timetable/ReplaceDlg.h"
#include "timetable/TimetableWrite.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"

namespace {

// Row 1 holds the period headings and column 0 the day names, as CellNames reads them, so the scan
// begins at row 2, column 1.
constexpr int kFirstDayRow = 2;
constexpr int kFirstPeriodColumn = 1;
// These are compared with what a placement leaves in m_AutoFill.m_nResult; 0 there means that no
// reason was given.
constexpr int kClashCode = 1;
constexpr int kNotTeachingCode = 2;

const QString kUnknownError = QStringLiteral("Unknown error");

QString LineText(const CellText::Lines& lines, CFindReplace::Line line)
{
    switch (line) {
    case CFindReplace::Line::First: return lines.first;
    case CFindReplace::Line::Second: return lines.second;
    case CFindReplace::Line::Rest: return lines.third;
    }
    return {};
}

// Visits the booked cells, row by row from the first day, until the visitor returns true.
template <typename Visit>
bool ForEachFilledCell(const CGridCtrl& grid, Visit&& visit)
{
    // The text is read as each cell is reached, so a visitor that rewrites cells affects what it
    // is shown further on.
    for (int row = kFirstDayRow; row < grid.GetRowCount(); ++row) {
        for (int column = kFirstPeriodColumn; column < grid.GetColumnCount(); ++column) {
            const QString text = grid.GetItemText(row, column);
            if (!text.isEmpty() && visit(row, column, text))
                return true;
        }
    }
    return false;
}

// A subject clashes with nothing: its placement's only refusal by code is a tutor who does
// not teach it, which it leaves as code 1.
int ReasonOf(const QString& itemKind, int code)
{
    // "Subject" with code 1 becomes 2 and is reported as a tutor not teaching it; "Room" with code
    // 1 stays a clash.
    return itemKind == QLatin1String("Subject") && code == kClashCode ? kNotTeachingCode : code;
}

// The timetable kind the Replace dialog offers kinds for: a report window offers none.
std::optional<TimetableKind> ReplaceableKind()
{
    if (!CTimetableWindows::GetActiveTimetableView() || CTimetableWindows::IsReportActive())
        return std::nullopt;
    return TimetableKindFromText(CTimetableWindows::GetViewSettings().ViewBy);
}

}  // namespace

void CFindReplace::OnEditFind(QWidget* parent)
{
    // Taken before the dialog opens, so the answer applies to the window that was active when the
    // command was chosen.
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    CFindDlg dialog(view ? static_cast<QWidget*>(view) : parent);
    if (dialog.exec() != QDialog::Accepted || !view || !view->Grid())
        return;
    CFindReplace(*view).Find(dialog.m_strFind);
}

void CFindReplace::OnEditReplace(QWidget* parent)
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    CReplaceDlg dialog(ReplaceableKind(), view ? static_cast<QWidget*>(view) : parent);
    if (dialog.exec() != QDialog::Accepted || !view || !view->Grid())
        return;
    // The refusal codes live in this temporary object and end with the command, while the list of
    // refused cells belongs to the view and outlasts it.
    CFindReplace(*view).Replace(dialog.m_strKind, dialog.m_strFind, dialog.m_strReplace);
}

std::optional<CFindReplace::Line> CFindReplace::LineOf(const QString& itemKind,
                                                      std::optional<TimetableKind> timetableKind)
{
    // An empty timetable kind equals none of the three, so only a subject then has a line. A class
    // timetable shows tutor, subject, room from the top; a tutor timetable class, subject, room; a
    // room timetable tutor, subject, class. Asking for the timetable's own kind gives none, and
    // Replace then touches no cell.
    const bool classKind = timetableKind == TimetableKind::Class;
    const bool tutorKind = timetableKind == TimetableKind::Tutor;
    const bool roomKind = timetableKind == TimetableKind::Room;
    if (itemKind == QLatin1String("Subject"))
        return Line::Second;
    const std::optional<TimetableKind> item = TimetableKindFromText(itemKind);
    if (item == TimetableKind::Tutor && (classKind || roomKind))
        return Line::First;
    if (item == TimetableKind::Room && (classKind || tutorKind))
        return Line::Rest;
    if (item == TimetableKind::Class && roomKind)
        return Line::Rest;
    if (item == TimetableKind::Class && tutorKind)
        return Line::First;
    return std::nullopt;
}

CFindReplace::CFindReplace(CSkedraView& view) : m_view(view) {}

// A whole line has to match: "Math" does not find "Maths". False also follows a failure, which
// shows its own message instead of the "Cannot Find" box.
bool CFindReplace::Find(const QString& text)
{
    CTimetableGrid* grid = m_view.Grid();
    if (!grid)
        return false;
    try {
        const QString wanted = text.toCaseFolded();
        const auto matches = [&wanted](int, int, const QString& cellText) {
            // All three lines are compared whatever the timetable's kind, so a name is found
            // wherever it stands in the cell.
            const CellText::Lines lines = CellText::Split(cellText);
            return lines.first.toCaseFolded() == wanted || lines.second.toCaseFolded() == wanted
                   || lines.third.toCaseFolded() == wanted;
        };
        GridCellPos found;
        const bool any = ForEachFilledCell(*grid, [&](int row, int column, const QString& cellText) {
            if (!matches(row, column, cellText))
                return false;
            found = {row, column};
            return true;
        });
        if (any) {
            grid->SetSelectedRange(found.row, found.col, found.row, found.col, true);
            grid->EnsureVisible(found);
            return true;
        }
        Platform::Message(QStringLiteral("Cannot Find \"%1\"").arg(text), Platform::Icon::Information,
                          Platform::Buttons::Ok, &m_view);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return false;
}

void CFindReplace::Replace(const QString& itemKind, const QString& find, const QString& replace)
{
    // Each cell's own booking would stand in its way as a clash with itself.
    if (find == replace) {
        TimetableMessage::Show(CReplaceDlg::SameNameText());
        return;
    }
    if (const std::optional<TimetableKind> owner = TimetableKindFromText(itemKind)) {
        switch (*owner) {
        case TimetableKind::Class: ReplaceClass(find, replace); break;
        case TimetableKind::Tutor: ReplaceTutor(find, replace); break;
        case TimetableKind::Room: ReplaceRoom(find, replace); break;
        }
    } else if (itemKind == QLatin1String("Subject")) {
        ReplaceSubject(find, replace);
    }
    // Runs even when the replacement broke off with an error, so the cells refused up to that
    // point are still named.
    ReportRefusedCells(itemKind);
}

bool CFindReplace::ReplaceTutor(const QString& find, const QString& replace)
{
    return ReplaceItems(TimetableKindText(TimetableKind::Tutor), &CPlacement::PlaceTutor, find, replace);
}

bool CFindReplace::ReplaceRoom(const QString& find, const QString& replace)
{
    return ReplaceItems(TimetableKindText(TimetableKind::Room), &CPlacement::PlaceRoom, find, replace);
}

bool CFindReplace::ReplaceClass(const QString& find, const QString& replace)
{
    return ReplaceItems(TimetableKindText(TimetableKind::Class), &CPlacement::PlaceClass, find, replace);
}

bool CFindReplace::ReplaceSubject(const QString& find, const QString& replace)
{
    // A subject is not one of the timetable kinds, so its name is written out here; it must stay
    // the same word that LineOf and ReasonOf compare with.
    return ReplaceItems(QStringLiteral("Subject"), &CPlacement::PlaceSubject, find, replace);
}

bool CFindReplace::ReplaceItems(const QString& itemKind, PlaceFn place, const QString& find,
                                const QString& replace)
{
    CSkedraApp& app = CSkedraApp::Get();
    // Both lists are emptied before the first possible return, so a run that does nothing leaves
    // no refusals of an earlier one.
    m_view.m_arrRefusedCells.clear();
    m_refusals.clear();
    // One write: the other windows follow once every cell is replaced.
    const CTimetableWrite write;
    CTimetableGrid* grid = m_view.Grid();
    // True here means only that nothing failed: no cell was changed, and the shared result code is
    // left as it was.
    if (!grid || !write.IsEditable())
        return true;
    // Each refused cell keeps the code its own placement left; a code left by an earlier
    // paste or auto-fill is none of them.
    int refusalCode = 0;
    try {
        const std::optional<Line> line =
            LineOf(itemKind, TimetableKindFromText(CTimetableLookups::GetTimetableViewBy(app.m_nTimetableId)));
        if (line) {
            CGridSizingBatch sizing(grid);
            ForEachFilledCell(*grid, [&](int row, int column, const QString& text) {
                // Exact comparison, unlike Find: replacing "smith" leaves a cell with "Smith"
                // alone.
                if (LineText(CellText::Split(text), *line) != find)
                    return false;
                // Without this reset, a cell refused with no code would take over the code of the
                // cell before it and be reported for the wrong reason.
                app.m_AutoFill.m_nResult = 0;
                if (!ReplaceCell(place, replace, row, column)) {
                    m_view.m_arrRefusedCells.append({row, column});
                    m_refusals.append({row, column, ReasonOf(itemKind, app.m_AutoFill.m_nResult)});
                    // The last code other than 0 wins: refusals with 1, 2 and 0 leave 2. It is the
                    // placement's raw code, not the one ReasonOf gives.
                    if (app.m_AutoFill.m_nResult != 0)
                        refusalCode = app.m_AutoFill.m_nResult;
                }
                // False keeps the scan going, so a refusal does not stop the cells after it from
                // being replaced.
                return false;
            });
        }
        // The per-cell resets have overwritten the shared code, so the run's own outcome is put
        // back for whoever reads it next.
        app.m_AutoFill.m_nResult = refusalCode;
        return true;
    } catch (const CDbError& e) {
        app.ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    app.m_AutoFill.m_nResult = refusalCode;
    return false;
}

bool CFindReplace::ReplaceCell(PlaceFn place, const QString& replace, int row, int column)
{
    // The placement shows its item in the focus cell, so the focus moves to the cell first
    // and goes back where it was when the cell is refused.
    CTimetableGrid* grid = m_view.Grid();
    // Taken anew for each cell: if the first match is replaced and the second refused, the focus
    // returns to the first, not to where it was before the run.
    const GridCellPos previous = grid->GetFocusCell();
    grid->SetFocusCell(row, column);
    if (!place(replace, row, column)) {
        grid->SetFocusCell(previous);
        return false;
    }
    CSlotWriter::ShowCellItem();
    return true;
}

// Shows at most one message per reason. A refusal with any other code, such as 0, is in neither,
// though its cell is still in the view's list.
void CFindReplace::ReportRefusedCells(const QString& itemKind)
{
    const QString clashes = CellNames(kClashCode);
    const QString notTeaching = CellNames(kNotTeachingCode);
    if (!clashes.isEmpty())
        TimetableMessage::Show(QStringLiteral("There is a clash for the %1 \nin %2 Cell(s)").arg(itemKind, clashes));
    if (!notTeaching.isEmpty())
        Platform::Message(QStringLiteral("The tutor is not teaching this subject\nin %1 Cell(s)").arg(notTeaching),
                          Platform::Icon::Information, Platform::Buttons::Ok, CSkedraApp::Get().MessageOwner());
    // The reason has now been told, so the shared code is cleared; when no message was shown it
    // stays.
    if (!clashes.isEmpty() || !notTeaching.isEmpty())
        CSkedraApp::Get().m_AutoFill.m_nResult = 0;
}

// The cells refused with this code, each as the window heads it: its day and its period.
QString CFindReplace::CellNames(int code) const
{
    const CTimetableGrid* grid = m_view.Grid();
    QStringList names;
    for (const Refusal& refusal : m_refusals) {
        // A day "Monday" and a period heading "2" give "Monday 2". simplified() also turns a line
        // break inside a heading into one blank, which keeps the list on one line.
        if (refusal.code == code && grid)
            names << (grid->GetItemText(refusal.row, 0) + QLatin1Char(' ') + grid->GetItemText(1, refusal.column))
                         .simplified();
    }
    return names.join(QStringLiteral(", "));
}
