#pragma once
// The text formats a timetable window is saved in: the web page (one HTML table with the
// cells' colours) and comma-separated text. Pure functions over a snapshot of the grid, so
// every piece of both formats is checked without a window.
#include "platform/ColorRef.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ExportText {

// One cell as the exports read it.
struct Cell {
    QString text;
    COLORREF textColour = 0xFF000000;   // the default cell's colour reads as black
    COLORREF backColour = 0xFF000000;
    bool merged = false;                // part of a merged block
};

// Every row and column of a grid, fixed ones included; every row has the same count.
struct Table {
    COLORREF gridLineColour = 0;
    QList<QList<Cell>> rows;
    int ColumnCount() const { return rows.isEmpty() ? 0 : static_cast<int>(rows.constFirst().size()); }
};

// Data text for an HTML element: markup characters become entities and every character
// outside ASCII a numeric reference, so the page reads the same in any browser.
QString HtmlData(const QString& text);
// A quoted attribute value: "14%" for 7 columns (100 / columns, rounded down).
QString HtmlWidth(int columns);
// The merged title cell of row 0 spanning every column; line breaks become "</br>".
QString HtmlTitleCell(const Cell& cell, int columns, const QString& border);
// An empty cell: an invisible dot in the background colour (white for the default).
QString HtmlEmptyCell(const Cell& cell, const QString& width, const QString& border);
// A cell with text, in its text colour; its line breaks stay line breaks of the file.
QString HtmlTextCell(const Cell& cell, const QString& width, const QString& border);
// "<tr>...</tr>" of one row; row 0 ends at its merged title cell.
QString HtmlRow(const QList<Cell>& row, int rowIndex, int columns, const QString& border);
// The whole page, with "\n" line ends (see WithCrLf).
QString HtmlPage(const Table& table);

// One CSV field: line breaks become blanks; a field holding a comma, a quote or a carriage
// return is quoted with its quotes doubled, so a name is never split.
QString CsvField(const QString& text);
// Every field followed by a comma, then "\n".
QString CsvRow(const QList<Cell>& row);
QString CsvText(const Table& table);

// The file's bytes: UTF-8 with every line end written as "\r\n".
QByteArray WithCrLf(const QString& text);

}  // namespace ExportText
