/*
 * Turns a snapshot of the grid into an HTML page or comma-separated text. HtmlPage passes each row
 * to HtmlRow, which picks a title, empty or text cell, and the cell functions escape their text
 * through HtmlData; CsvText builds its lines from CsvRow and CsvField in the same way. Both
 * formats use bare "\n" between lines, so WithCrLf comes last, on the finished text. No state is
 * kept between calls.
 */
#include "timetable/ExportText.h"

#include "data/SqlText.h"

namespace ExportText {

namespace {

constexpr COLORREF kBlack = 0;

QString Quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

QString Colour(COLORREF colour) { return ColorToHtml(colour); }

// Compared as HTML text rather than as numbers, so any value that ColorToHtml writes as black
// turns white, not just 0. A cell deliberately given a black background is exported white as well.
QString EmptyCellColour(COLORREF colour)
{
    const QString html = Colour(colour);
    return html == Colour(kBlack) ? QStringLiteral("#FFFFFF") : html;
}

}  // namespace

QString HtmlData(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        switch (ch.unicode()) {
        // The continue belongs to the for loop, not to the switch: it skips the ASCII and numeric
        // handling below, which would otherwise add the character a second time.
        case '&': out += QStringLiteral("&amp;"); continue;
        case '<': out += QStringLiteral("&lt;"); continue;
        case '>': out += QStringLiteral("&gt;"); continue;
        case '"': out += QStringLiteral("&quot;"); continue;
        case '\'': out += QStringLiteral("&#39;"); continue;
        default: break;
        }
        if (ch.unicode() < 0x80) {
            out += ch;
            continue;
        }
        char32_t code = ch.unicode();
        // Characters beyond U+FFFF take two UTF-16 units and must give one reference: D83D DE00
        // becomes &#128512;. The length test comes first so a high half at the very end is not
        // read past, and ++i consumes the low half.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(ch, text.at(++i));
        else if (ch.isSurrogate())
            code = 0xFFFD;   // a lone half of a pair stands for nothing: the replacement mark
        out += QStringLiteral("&#%1;").arg(static_cast<uint>(code));
    }
    return out;
}

// Zero or fewer columns give "100%", which also avoids dividing by zero. Above 100 columns the
// rounding gives "0%".
QString HtmlWidth(int columns)
{
    return Quoted(QString::number(columns > 0 ? 100 / columns : 100) + QLatin1Char('%'));
}

QString HtmlTitleCell(const Cell& cell, int columns, const QString& border)
{
    QString text = HtmlData(cell.text.trimmed());
    // Has to follow HtmlData: done earlier, the angle brackets of the inserted tag would be
    // escaped and shown as text.
    text.replace(QLatin1Char('\n'), QStringLiteral("</br>"));
    return QStringLiteral("<td width=") + Quoted(QStringLiteral("100%")) + QStringLiteral("colspan=")
           + Quoted(QString::number(columns)) + QStringLiteral("bordercolor=") + border
           + QStringLiteral("><b><font size=") + Quoted(QStringLiteral("6")) + QStringLiteral("><p align=")
           + Quoted(QStringLiteral("center")) + QStringLiteral("><font color=") + Colour(cell.textColour)
           + QLatin1Char('>') + text + QStringLiteral("</font></p></td>");
}

// The width arrives with its quotes already on, from HtmlWidth, while the border is a bare colour;
// HtmlTextCell expects the same.
QString HtmlEmptyCell(const Cell& cell, const QString& width, const QString& border)
{
    const QString background = EmptyCellColour(cell.backColour);
    return QStringLiteral("<td width=") + width + QStringLiteral("bordercolor=") + border
           + QStringLiteral(" bgcolor=") + background + QStringLiteral(" ><font color=") + background
           + QStringLiteral(">.</font></td>");
}

QString HtmlTextCell(const Cell& cell, const QString& width, const QString& border)
{
    return QStringLiteral("<td width=") + width + QStringLiteral("bordercolor=") + border
           + QStringLiteral("><font color=") + Colour(cell.textColour) + QLatin1Char('>')
           + HtmlData(cell.text.trimmed()) + QStringLiteral("</font></td>");
}

QString HtmlRow(const QList<Cell>& row, int rowIndex, int columns, const QString& border)
{
    const QString width = HtmlWidth(columns);
    QString html = QStringLiteral("<tr>");
    for (const Cell& cell : row) {
        // Merging counts in row 0 alone; a merged cell further down is written like any other.
        // Cells in front of the title are still written, and text made of blanks counts as empty.
        if (rowIndex == 0 && cell.merged) {
            html += HtmlTitleCell(cell, columns, border);
            break;   // the title spans the rest of the row
        }
        html += cell.text.trimmed().isEmpty() ? HtmlEmptyCell(cell, width, border)
                                              : HtmlTextCell(cell, width, border);
    }
    return html + QStringLiteral("</tr>");
}

QString HtmlPage(const Table& table)
{
    const QString border = Colour(table.gridLineColour);
    // Taken from the first row and used for all, so the percentages fit because the rows have
    // equal counts.
    const int columns = table.ColumnCount();
    QString html = QStringLiteral(
        "<html><head><h1><center><font color='White'> &nbsp;</font></h1></center><title>Time Table</title></head>"
        "<body><center><table border width=0 cellpadding=20 cellspacing=0>");
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        html += HtmlRow(table.rows.at(i), static_cast<int>(i), columns, border);
    return html + QStringLiteral("</table></center></body></html>");
}

QString CsvField(const QString& text)
{
    QString field = text;
    // Comes before the quoting test, so a line break by itself never causes quotes. A field such
    // as Lee, "Jo" becomes "Lee, ""Jo""": inner quotes are doubled first, then the outer pair is
    // added.
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')))
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// Two cells A and B give "A,B,", with the comma after the last one kept. Unlike the page, the text
// is not trimmed and merging is ignored.
QString CsvRow(const QList<Cell>& row)
{
    QString line;
    for (const Cell& cell : row)
        line += CsvField(cell.text) + QLatin1Char(',');
    return line + QLatin1Char('\n');
}

QString CsvText(const Table& table)
{
    QString text;
    for (const QList<Cell>& row : table.rows)
        text += CsvRow(row);
    return text;
}

QByteArray WithCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // Looks back in the source text so that an existing "\r\n" is not given a second "\r":
        // "a\nb\r\n" becomes "a\r\nb\r\n". A lone "\r" stays as it is.
        if (ch == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += ch;
    }
    return out.toUtf8();
}

}  // namespace ExportText
