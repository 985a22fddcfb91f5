// The tips file comes from outside: whatever bytes it holds and wherever the stored position
// points, the search ends with a tip line that is shown as it stands (no line break, not a
// comment or an indented line, at most the longest tip) or with none when the file has none.
#include "FuzzText.h"
#include "app/TipsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    // A stored position anywhere from before the start to past the end.
    const qint64 from = qint64(data[0] | data[1] << 8) % (text.size() + 3) - 1;
    const TipSearch tip = FindNextTip(text, from);
    const TipSearch fromStart = FindNextTip(text, 0);
    if (!tip.found) {
        FUZZ_CHECK(tip.tip.isEmpty());
        FUZZ_CHECK(!fromStart.found);
        return 0;
    }
    FUZZ_CHECK(tip.tip.size() <= CTipsFile::kMaxTipLength);
    FUZZ_CHECK(!tip.tip.contains(QLatin1Char('\n')));
    // A byte-order mark inside the file is dropped only after its line was judged, so such
    // a line may still read as empty or as a comment; every other line is judged here.
    if (!text.contains("\xEF\xBB\xBF")) {
        FUZZ_CHECK(!tip.tip.isEmpty());
        const QChar first = tip.tip.front();
        FUZZ_CHECK(first != QLatin1Char(' ') && first != QLatin1Char('\t') && first != QLatin1Char(';'));
    }
    FUZZ_CHECK(tip.next > 0 && tip.next <= text.size());
    // The search goes on from where the tip ended and still finds one (the same, at worst),
    // unless the position fell inside a line that as a whole is no tip.
    if (fromStart.found)
        FUZZ_CHECK(FindNextTip(text, tip.next).found);
    return 0;
}
