#pragma once
// The grid's own clipboard text as pure functions over strings: cells separated by
// tabs, rows by line feeds; pasted cells may also be separated by commas.
#include "controls/grid/GridRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace GridClipboardText {

struct CopySource {
    std::function<bool(int)> rowShown;                      // height above 0
    std::function<bool(int)> columnShown;                   // width above 0
    std::function<std::optional<QString>(int, int)> selectedText;  // none when not selected
};

// The text of the cells of a range: hidden rows and columns are left out, cells that
// are not selected give empty texts, separators follow the range's last row and column.
QString BuildCopyText(const GridCellRange& range, const CopySource& source);

// Visits the lines of a pasted text in order (the text ends at its first NUL);
// the visitor returns false to stop, so text beyond the grid is never split up.
void VisitPasteLines(QStringView text, const std::function<bool(QStringView line)>& visit);
// Visits the trimmed cell texts of one line; false from the visitor stops.
void VisitLineCells(QStringView line, const std::function<bool(QStringView cell)>& visit);

// The lines of a pasted text, each a list of trimmed cell texts. The text ends at its
// first NUL. A separator at the end of a line adds no cell; one at the start gives an
// empty first cell; an empty line gives an empty list but keeps its place.
QList<QStringList> ParsePasteText(const QString& text);

}  // namespace GridClipboardText
