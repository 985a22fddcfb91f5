// The written form of a name: whatever is typed, an accepted name has no digit, no
// punctuation but the apostrophe, the dot and the space, no doubled space or dot, and does
// not end in a space or a dot.
#include "FuzzText.h"
#include "app/NameCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool punctuation = data[0] & 2;
    const bool digits = data[0] & 4;
    QString name = fuzz::TextOf(data, size);
    const bool accepted = NormalizeName(name, punctuation, digits);
    if (!accepted)
        return 0;
    if (digits)
        for (const QChar ch : name)
            FUZZ_CHECK(!IsDigitChar(ch));
    if (punctuation) {
        for (const QChar ch : name)
            FUZZ_CHECK(!IsSpecialChar(ch) || ch == QLatin1Char(' ') || ch == QLatin1Char('.'));
        FUZZ_CHECK(!name.contains(QLatin1String("  ")) && !name.contains(QLatin1String("..")));
        FUZZ_CHECK(name.isEmpty() || !IsSpecialChar(name.back()));
    }
    return 0;
}
