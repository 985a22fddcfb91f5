/*
 * Turns grid cells into tab-separated text and splits pasted text back into cells. Copying asks
 * the source's callbacks which rows and columns show and what is selected, so it needs no grid.
 * Pasting works in two layers, lines first and then the cells of each line, and ParsePasteText
 * joins both into lists.
 */
#include "controls/grid/GridClipboardText.h"

namespace GridClipboardText {

QString BuildCopyText(const GridCellRange& range, const CopySource& source)
{
    QString text;
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        if (!source.rowShown(row))
            continue;
        for (int col = range.minCol; col <= range.maxCol; ++col) {
            if (!source.columnShown(col))
                continue;
            if (const std::optional<QString> cell = source.selectedText(row, col))
                text += *cell;
            // Tested against the range's last column, not the last shown one. With columns 0 to 2
            // and column 1 hidden, the row reads "a", tab, "c".
            if (col != range.maxCol)
                text += QLatin1Char('\t');
        }
        if (row != range.maxRow)
            text += QLatin1Char('\n');
    }
    return text;
}

static bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char(',');
}

// Both scan by index, so a long text without separators is read once.
void VisitLineCells(QStringView line, const std::function<bool(QStringView cell)>& visit)
{
    qsizetype start = 0;
    const qsizetype length = line.size();
    while (start < length) {
        qsizetype end = start;
        while (end < length && !IsSeparator(line[end]))
            ++end;
        // Trimming also removes the carriage return that Windows line ends leave on the last cell.
        if (!visit(line.mid(start, end - start).trimmed()))
            return;
        // Steps over one separator. For "a,,b" the start goes 0, 2, 3 and then to the end, giving
        // "a", an empty cell and "b".
        start = end < length ? end + 1 : end;
    }
}

void VisitPasteLines(QStringView text, const std::function<bool(QStringView line)>& visit)
{
    const qsizetype nul = text.indexOf(QChar(0));
    QStringView rest = nul >= 0 ? text.left(nul) : text;
    while (true) {
        const qsizetype lineEnd = rest.indexOf(QLatin1Char('\n'));
        // The last piece is visited even when empty: "a" with a line feed gives "a" and an empty
        // line, and an empty text gives one empty line.
        if (!visit(lineEnd < 0 ? rest : rest.left(lineEnd)) || lineEnd < 0)
            return;
        rest = rest.mid(lineEnd + 1);
    }
}

QList<QStringList> ParsePasteText(const QString& text)
{
    QList<QStringList> lines;
    VisitPasteLines(text, [&](QStringView line) {
        QStringList cells;
        VisitLineCells(line, [&](QStringView cell) {
            // The views point into the text, so each cell is copied into a string of its own.
            cells.append(cell.toString());
            return true;
        });
        lines.append(cells);
        return true;
    });
    return lines;
}

}  // namespace GridClipboardText
