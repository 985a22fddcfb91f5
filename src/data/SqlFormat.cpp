/*
 * Expands a printf-like format into a statement text, taking one SqlArg per conversion from left
 * to right. FormatSql parses flags, width and size letters, has Integer or Real turn a number into
 * text, and pads the piece. Any mismatch between format and arguments throws through Refuse, so a
 * caller gets a complete statement or none. Texts go in as they stand; apostrophes must be doubled
 * beforehand.
 */
#include "data/SqlFormat.h"

#include "data/DbError.h"

#include <sqlite3.h>

namespace {

[[noreturn]] void Refuse(const char* why)
{
    throw CDbError(SQLITE_MISUSE, QStringLiteral("Statement format error: %1").arg(QLatin1String(why)));
}

QString Pad(QString text, int width, bool left, QChar fill)
{
    if (text.size() >= width)
        return text;
    const QString padding(width - text.size(), fill);
    return left ? text + padding : padding + text;
}

QString Integer(const SqlArg& arg, char conv)
{
    const auto* v = std::get_if<int64_t>(&arg.Value());
    if (!v)
        Refuse("a number is expected");
    switch (conv) {
    // The mask keeps the low 32 bits, so -1 prints as ffffffff and not as sixteen digits.
    case 'x': return QString::number(static_cast<uint64_t>(*v) & 0xFFFFFFFFu, 16);
    case 'X': return QString::number(static_cast<uint64_t>(*v) & 0xFFFFFFFFu, 16).toUpper();
    case 'u': return QString::number(static_cast<uint32_t>(*v));
    case 'c': return QString(QChar(static_cast<char16_t>(*v)));
    // %d and %i print the full 64-bit value, whatever size letters the format has.
    default: return QString::number(*v);
    }
}

QString Real(const SqlArg& arg)
{
    if (const auto* d = std::get_if<double>(&arg.Value()))
        return QString::number(*d, 'f', 6);
    // A whole number is accepted for %f too: 3 prints as 3.000000.
    if (const auto* i = std::get_if<int64_t>(&arg.Value()))
        return QString::number(static_cast<double>(*i), 'f', 6);
    Refuse("a number is expected");
}

}  // namespace

QString FormatSql(const char* format, std::initializer_list<SqlArg> args)
{
    const QString fmt = QString::fromUtf8(format ? format : "");
    QString out;
    out.reserve(fmt.size() + 64);
    auto next = args.begin();
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar ch = fmt.at(i);
        if (ch != QLatin1Char('%')) {
            out += ch;
            continue;
        }
        if (++i >= fmt.size())
            Refuse("the format ends inside a conversion");
        if (fmt.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        bool left = false;
        QChar fill = QLatin1Char(' ');
        // Flags come before the width, so in "%05d" the 0 sets the fill and 5 is the width: 42
        // gives 00042.
        for (; i < fmt.size() && (fmt.at(i) == QLatin1Char('-') || fmt.at(i) == QLatin1Char('0')); ++i) {
            if (fmt.at(i) == QLatin1Char('-'))
                left = true;
            else
                fill = QLatin1Char('0');
        }
        int width = 0;
        // The limit stops the width from overflowing: it can reach 9999 at most, and a digit left
        // over is then refused as a conversion.
        for (; i < fmt.size() && fmt.at(i).isDigit() && width < 1000; ++i)
            width = width * 10 + fmt.at(i).digitValue();
        // Size letters carry no meaning here, as SqlArg holds every integer as int64_t.
        while (i < fmt.size() && (fmt.at(i) == QLatin1Char('l') || fmt.at(i) == QLatin1Char('h')))
            ++i;
        if (i >= fmt.size())
            Refuse("the format ends inside a conversion");
        const char conv = static_cast<char>(fmt.at(i).toLatin1());
        if (next == args.end())
            Refuse("too few arguments");
        const SqlArg& arg = *next++;
        QString piece;
        switch (conv) {
        case 's': {
            const auto* s = std::get_if<QString>(&arg.Value());
            if (!s)
                Refuse("a text is expected");
            // A NUL would cut the statement short inside its quotes: refuse the text
            // whole rather than store a piece of it.
            if (s->contains(QChar(0)))
                throw CDbError(SQLITE_MISUSE, QStringLiteral("A text holding a NUL character cannot be stored."));
            piece = *s;
            break;
        }
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'c':
            piece = Integer(arg, conv);
            break;
        case 'f':
            piece = Real(arg);
            break;
        // A precision ends here as well: in "%.2f" the dot is taken for the conversion.
        default:
            Refuse("unsupported conversion");
        }
        // Left alignment pads with spaces even if a 0 flag was given, since zeros after a number
        // would change its value.
        out += Pad(piece, width, left, left ? QChar(QLatin1Char(' ')) : fill);
    }
    // A leftover argument means that format and call have drifted apart, so no statement is
    // returned.
    if (next != args.end())
        Refuse("too many arguments");
    return out;
}
