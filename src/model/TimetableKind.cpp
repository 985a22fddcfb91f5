/*
 * Turns a timetable kind into its stored text and back through one table, so both directions use
 * the same spellings. Writing gives the exact text, while reading ignores case: "class" and
 * "CLASS" both give Class.
 */
#include "model/TimetableKind.h"

#include "data/ConnectionRules.h"

#include <QByteArray>

namespace {

struct KindText {
    TimetableKind kind;
    const char* text;
};

constexpr KindText kTexts[] = {
    {TimetableKind::Class, "Class"},
    {TimetableKind::Tutor, "Tutor"},
    {TimetableKind::Room, "Room"},
};

// CompareFolded takes lengths in bytes, which is why the text arrives as UTF-8, and 0 means equal.
bool SameAsStored(const QByteArray& text, const char* stored)
{
    const QByteArray other(stored);
    return ConnectionRules::CompareFolded(static_cast<int>(text.size()), text.constData(),
                                          static_cast<int>(other.size()), other.constData())
        == 0;
}

}  // namespace

QString TimetableKindText(TimetableKind kind)
{
    for (const KindText& entry : kTexts)
        if (entry.kind == kind)
            return QString::fromLatin1(entry.text);
    return {};
}

std::optional<TimetableKind> TimetableKindFromText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    for (const KindText& entry : kTexts)
        if (SameAsStored(utf8, entry.text))
            return entry.kind;
    return std::nullopt;
}
