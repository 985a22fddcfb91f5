/*
 * Turns a booking's names, a special ID or a window's kind text into the strings and colours a
 * timetable window shows. Compose, OwnerTable and IsTimetableKind read the kind text through
 * KindOf, so text it turns down gives an empty or false result, not a default kind. The two title
 * functions test for "Department" themselves, as that is not a kind. Nothing here keeps state
 * between calls.
 */
#include "timetable/CellText.h"

#include "model/TimetableStore.h"

namespace CellText {

std::optional<TimetableKind> KindOf(const QString& viewBy)
{
    // Converting the text and then converting it back accepts only the exact spelling
    // TimetableKindText gives, however lenient the parser is.
    const std::optional<TimetableKind> kind = TimetableKindFromText(viewBy);
    if (kind && TimetableKindText(*kind) == viewBy)
        return kind;
    return std::nullopt;
}

QString Compose(const CellItem& item, TimetableKind kind)
{
    const auto join = [](const QString& a, const QString& b, const QString& c) {
        return a + QLatin1Char('\n') + b + QLatin1Char('\n') + c;
    };
    switch (kind) {
    case TimetableKind::Class: return join(item.m_strTutor, item.m_strSubject, item.m_strRoom);
    case TimetableKind::Tutor: return join(item.m_strClass, item.m_strSubject, item.m_strRoom);
    case TimetableKind::Room: break;
    }
    // Room shares this return, which also ends the function for a value outside the enum.
    return join(item.m_strTutor, item.m_strSubject, item.m_strClass);
}

QString Compose(const CellItem& item, const QString& viewBy)
{
    const std::optional<TimetableKind> kind = KindOf(viewBy);
    return kind ? Compose(item, *kind) : QString();
}

Lines Split(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('\n'));
    if (first < 0)
        return {QString(), QString(), text};
    // One break fills the outer lines: "A\nB" gives ("A", "", "B"). Breaks after the second stay
    // in the third line: "A\nB\nC\nD" ends with "C\nD".
    const qsizetype second = text.indexOf(QLatin1Char('\n'), first + 1);
    if (second < 0)
        return {text.left(first), QString(), text.mid(first + 1)};
    return {text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

COLORREF BackgroundOfKind(int specialId)
{
    switch (specialId) {
    case 2: return kRed;
    case 3: return kGreen;
    case 4: return kBlue;
    default: return kDefaultColour;
    }
}

Shown ShownOf(const CellItem& item, TimetableKind kind)
{
    return {Compose(item, kind), BackgroundOfKind(item.m_nKind)};
}

std::optional<COLORREF> LineColourOfStyle(const QString& style)
{
    // A COLORREF holds blue in its high byte and red in its low one, so this is blue and 0x000080
    // below is dark red.
    if (style == QLatin1String("Pastel Blue"))
        return COLORREF(0xFF0000);
    if (style == QLatin1String("Black and White"))
        return COLORREF(0x000000);
    if (style == QLatin1String("Musty"))
        return COLORREF(0x000080);
    return std::nullopt;
}

QString OwnerColumn(const QString& viewBy)
{
    return CTimetableStore::OwnerColumn(viewBy);
}

QString OwnerTable(const QString& viewBy)
{
    const std::optional<TimetableKind> kind = KindOf(viewBy);
    if (!kind)
        return {};
    switch (*kind) {
    case TimetableKind::Class: return QStringLiteral("QX_TT_CLASS_TB");
    case TimetableKind::Room: return QStringLiteral("QX_TT_ROOM_TB");
    case TimetableKind::Tutor: break;
    }
    return QStringLiteral("QX_TT_TUTOR_TB");
}

bool IsTimetableKind(const QString& viewBy)
{
    return KindOf(viewBy).has_value();
}

QString WindowTitle(const QString& viewBy, const QString& name)
{
    // The department report closes an earlier window of the same department by this text, so the
    // trailing space matters to the match.
    if (viewBy == QLatin1String("Department"))
        return QStringLiteral("Time Table For ") + name + QLatin1Char(' ');
    return QStringLiteral("Time Table For ") + viewBy + QLatin1Char(' ') + name;
}

QString Heading(const QString& college, const QString& viewBy, const QString& name)
{
    if (viewBy == QLatin1String("Department"))
        return college + QStringLiteral("\n ") + name;
    return college + QStringLiteral("\nTime Table For ") + viewBy + QLatin1Char(' ') + name;
}

}  // namespace CellText
