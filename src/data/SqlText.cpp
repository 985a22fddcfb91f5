/*
 * Holds text helpers and a process-wide string table filled by registration.
 */
#include "data/SqlText.h"

#include <QHash>

namespace {
QHash<int, QString>& StringTable()
{
    // Created on first use, so entries can be registered even during static initialization.
    static QHash<int, QString> table;
    return table;
}
}  // namespace

QString QuoteSqlString(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return quoted;
}

QString ColorToHtml(COLORREF color)
{
    // Two digits per part, zero-filled: 0x000000FF (red) gives #ff0000.
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(color), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(color), 2, 16, QLatin1Char('0'));
}

QString LoadStringResource(int id) { return StringTable().value(id); }

void RegisterStringResource(int id, const QString& text) { StringTable().insert(id, text); }
