// The timetable windows' pasted text: it splits into no more tokens than the selection
// takes, none holding a tab or anything after the first NUL; each token reads as a colour
// or as three trimmed lines; a copied cell's token pastes back as the same text.
#include "FuzzText.h"
#include "timetable/TimetableClipboardText.h"

using namespace TimetableClipboardText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int limit = (data[0] >> 1) & 0x3f;
    const qsizetype maxTokens = limit == 0x3f ? -1 : limit;
    const QString text = fuzz::TextOf(data, size);
    const QStringList tokens = SplitTokens(text, maxTokens);
    FUZZ_CHECK(maxTokens < 0 || tokens.size() <= maxTokens);
    const qsizetype nul = text.indexOf(QChar(0));
    const QString read = nul < 0 ? text : text.left(nul);
    FUZZ_CHECK(read.startsWith(tokens.join(QLatin1Char('\t'))));
    for (const QString& token : tokens) {
        FUZZ_CHECK(!token.contains(QLatin1Char('\t')) && !token.contains(QChar(0)));
        const Token parsed = ParseToken(token);
        if (parsed.isColour) {
            (void)MarkOfColour(parsed.colour);
            continue;
        }
        FUZZ_CHECK(!parsed.line1.contains(QLatin1Char(',')) && parsed.line1 == parsed.line1.trimmed());
        FUZZ_CHECK(!parsed.line2.contains(QLatin1Char('\n')) && parsed.line2 == parsed.line2.trimmed());
        if (!token.trimmed().isEmpty())
            FUZZ_CHECK(SplitTokens(CellToken(token, 0)) == QStringList{token});
    }
    const QString kind = KindOfCaption(text);
    FUZZ_CHECK(kind.isEmpty() || kind == QLatin1String("Class") || kind == QLatin1String("Tutor")
               || kind == QLatin1String("Room"));
    (void)TitleOfCaption(text);
    return 0;
}
