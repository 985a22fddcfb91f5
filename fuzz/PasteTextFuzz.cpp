// The grid's pasted clipboard text: any text splits into lines of trimmed cells that hold
// no separator and nothing after the text's first NUL.
#include "FuzzText.h"
#include "controls/grid/GridClipboardText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::TextOf(data, size);
    const QList<QStringList> lines = GridClipboardText::ParsePasteText(text);
    const qsizetype nul = text.indexOf(QChar(0));
    const QString read = nul < 0 ? text : text.left(nul);
    FUZZ_CHECK(lines.size() <= read.count(QLatin1Char('\n')) + 1);
    for (const QStringList& line : lines) {
        for (const QString& cell : line) {
            FUZZ_CHECK(cell == cell.trimmed());
            FUZZ_CHECK(!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\n')));
            FUZZ_CHECK(!cell.contains(QChar(0)));
        }
    }
    return 0;
}
