/*
 * Rewrites two Jet statement forms for SQLite by matching the start of the text. A DELETE loses
 * its "t.*", and an UPDATE has its table qualifiers stripped after SET.
 */
#include "data/JetSql.h"

#include <QRegularExpression>

namespace {

// Removes "table." before column names, outside quoted texts.
QString StripQualifier(const QString& text, const QString& table)
{
    const QString prefix = table + QLatin1Char('.');
    QString out;
    out.reserve(text.size());
    bool inQuote = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A doubled apostrophe flips the flag twice, so the scan is still inside the quoted text
        // after it.
        if (ch == QLatin1Char('\'')) {
            inQuote = !inQuote;
            out += ch;
            continue;
        }
        // A match counts only at the start of a word: with table t, "t.c" becomes "c" but "last.c"
        // stays whole.
        const bool atWordStart = i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_'));
        if (!inQuote && atWordStart && text.mid(i, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0) {
            // One less than the prefix, because the loop's own ++i adds the last step.
            i += prefix.size() - 1;
            continue;
        }
        out += ch;
    }
    return out;
}

}  // namespace

QString JetSql::Translate(const QString& statement)
{
    static const QRegularExpression deleteStar(
        QStringLiteral("^\\s*DELETE\\s+([A-Za-z_][A-Za-z0-9_]*)\\.\\*\\s+FROM\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(
        QStringLiteral("^\\s*UPDATE\\s+([A-Za-z_][A-Za-z0-9_]*)\\s+SET\\s"),
        QRegularExpression::CaseInsensitiveOption);

    if (const auto m = deleteStar.match(statement); m.hasMatch())
        return QStringLiteral("DELETE FROM ") + statement.mid(m.capturedEnd());
    if (const auto m = update.match(statement); m.hasMatch()) {
        const qsizetype setEnd = m.capturedEnd();
        return statement.left(setEnd) + StripQualifier(statement.mid(setEnd), m.captured(1));
    }
    return statement;
}
