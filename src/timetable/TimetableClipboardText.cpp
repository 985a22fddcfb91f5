/*
 * Converts between cells and the tab-separated clipboard text, and reads window titles and kinds
 * out of captions. CellToken writes what SplitTokens and ParseToken take apart again, and
 * MarkOfColour turns a parsed colour into a background and special ID. The functions keep no
 * state.
 */
#include "timetable/TimetableClipboardText.h"

#include "data/SqlText.h"

namespace TimetableClipboardText {

// Text of blanks alone counts as empty and yields a colour token; other text is kept untrimmed.
QString CellToken(const QString& text, COLORREF background)
{
    if (!text.trimmed().isEmpty())
        return text + QLatin1Char('\t');
    return ColorToHtml(background) + kColourMarker + QLatin1Char('\t');
}

QStringList SplitTokens(const QString& text, qsizetype maxTokens)
{
    QStringView rest(text);
    if (const qsizetype nul = rest.indexOf(QChar(0)); nul >= 0)
        rest = rest.left(nul);
    QStringList tokens;
    // The closing tab adds no extra token: "a\tb\t" gives two. An empty piece between tabs is
    // kept, so "a\t\tb" gives three and positions stay aligned.
    while (!rest.isEmpty() && (maxTokens < 0 || tokens.size() < maxTokens)) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            tokens.append(rest.toString());
            break;
        }
        tokens.append(rest.left(tab).toString());
        rest = rest.mid(tab + 1);
    }
    return tokens;
}

// The marker decides first, wherever it stands. As text, "Maths, A\nRoom 1\nX\nY" gives "Maths",
// "Room 1" and "X\nY": further breaks stay in the third line.
Token ParseToken(const QString& token)
{
    Token parsed;
    if (const qsizetype marker = token.indexOf(kColourMarker); marker >= 0) {
        parsed.isColour = true;
        parsed.colour = token.left(marker);
        return parsed;
    }
    const qsizetype first = token.indexOf(QLatin1Char('\n'));
    QString line1 = first < 0 ? token : token.left(first);
    for (qsizetype i = 0; i < line1.size(); ++i) {
        if (line1.at(i) == QLatin1Char('\t') || line1.at(i) == QLatin1Char(',')) {
            line1.truncate(i);
            break;
        }
    }
    parsed.line1 = line1.trimmed();
    if (first >= 0) {
        const qsizetype second = token.indexOf(QLatin1Char('\n'), first + 1);
        parsed.line2 = (second < 0 ? token.mid(first + 1) : token.mid(first + 1, second - first - 1)).trimmed();
        if (second >= 0)
            parsed.line3 = token.mid(second + 1).trimmed();
    }
    return parsed;
}

// The match is exact, so "#FF0000" in capitals falls through to the free mark. COLORREF reverses
// the byte order, hence "#ff0000" pairs with 0x0000FF.
ColourMark MarkOfColour(const QString& colour)
{
    struct Entry {
        const char* colour;
        COLORREF background;
        int specialId;
    };
    static constexpr Entry kMarks[] = {
        {"#ff0000", 0x0000FF, 2},
        {"#00ff00", 0x00FF00, 3},
        {"#0000ff", 0xFF0000, 4},
        {"#000000", kFreeBackground, 1},   // a free cell looks free, as it does once reopened
    };
    for (const Entry& entry : kMarks) {
        if (colour == QLatin1String(entry.colour))
            return {entry.background, entry.specialId};
    }
    return {kFreeBackground, 1};
}

QString TitleOfCaption(const QString& caption)
{
    const qsizetype hyphen = caption.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        return caption;
    // In "Skedra - [Maths]" the hyphen is at 7 and the bracket at 9; mid(10) gives "Maths]" and
    // the last character is dropped. Only the first hyphen counts, so later ones stay in the
    // title.
    if (hyphen + 2 < caption.size() && caption.at(hyphen + 2) == QLatin1Char('[')) {
        const QString rest = caption.mid(hyphen + 3);
        return rest.isEmpty() ? rest : rest.chopped(1);
    }
    return caption.mid(hyphen + 2);
}

QString KindOfCaption(const QString& caption)
{
    for (const char* kind : {"Class", "Tutor", "Room"}) {
        if (caption.indexOf(QStringLiteral("Time Table For ") + QLatin1String(kind)) > 0)
            return QLatin1String(kind);
    }
    return {};
}

}  // namespace TimetableClipboardText
