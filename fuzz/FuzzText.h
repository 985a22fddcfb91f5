#pragma once
// Turns fuzzer bytes into the text a parser reads. The first byte chooses how the rest is
// read, so that both UTF-8 text (as files and settings give it) and any sequence of UTF-16
// code units (NUL, lone surrogates, as a clipboard may give it) are reached.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QString TextOf(const uint8_t* data, size_t size)
{
    if (size == 0)
        return {};
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    if (data[0] & 1) {
        QString text(restSize / 2, QChar());
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(static_cast<char16_t>(uint8_t(rest[2 * i]) | uint8_t(rest[2 * i + 1]) << 8));
        return text;
    }
    return QString::fromUtf8(rest, restSize);
}

// Ends the run with a report when a property of the parser does not hold.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

}  // namespace fuzz
