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

// Scans by index so a long text without separators is read once.
static QStringList ParseLine(QStringView line)
{
    QStringList cells;
    qsizetype start = 0;
    const qsizetype length = line.size();
    while (start < length) {
        qsizetype end = start;
        while (end < length && !IsSeparator(line[end]))
            ++end;
        cells.append(line.mid(start, end - start).trimmed().toString());
        start = end < length ? end + 1 : end;
    }
    return cells;
}

QList<QStringList> ParsePasteText(const QString& text)
{
    QStringView rest(text);
    const qsizetype nul = rest.indexOf(QChar(0));
    if (nul >= 0)
        rest = rest.left(nul);
    QList<QStringList> lines;
    while (true) {
        const qsizetype lineEnd = rest.indexOf(QLatin1Char('\n'));
        lines.append(ParseLine(lineEnd < 0 ? rest : rest.left(lineEnd)));
        if (lineEnd < 0)
            break;
        rest = rest.mid(lineEnd + 1);
    }
    return lines;
}

}  // namespace GridClipboardText
