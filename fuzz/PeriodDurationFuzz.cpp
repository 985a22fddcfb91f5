// A period title of any length and content gives a duration without reading outside the
// text (the sanitizers watch every access); the number reader agrees with C's strtol on
// the digits it is given.
#include "FuzzText.h"
#include "wizards/PeriodDuration.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::TextOf(data, size);
    (void)PeriodDurationMinutes(text);
    // Short ASCII texts, where C's own reading is defined: they must read alike.
    bool ascii = text.size() <= 8;
    for (const QChar ch : text)
        ascii = ascii && ch.unicode() > 0 && ch.unicode() < 0x80;
    if (ascii) {
        const QByteArray bytes = text.toLatin1();
        FUZZ_CHECK(LeadingNumber(text) == std::strtol(bytes.constData(), nullptr, 10));
    }
    return 0;
}
