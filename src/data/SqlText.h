#pragma once
// Small text helpers for statements and for HTML.
#include "platform/ColorRef.h"
#include <QString>

// Doubles every apostrophe, for a text placed between single quotes in a statement.
QString QuoteSqlString(const QString& text);
// "#rrggbb" in lower-case hexadecimal from a 0x00BBGGRR colour.
QString ColorToHtml(COLORREF color);
// The string-table entry with this id; empty when there is none.
QString LoadStringResource(int id);
// Registers string-table entries (the resources of the program do this at start).
void RegisterStringResource(int id, const QString& text);
