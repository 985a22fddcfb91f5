// The stored keyboard table: any stored text is read or refused without harm, and a table
// that is read is written back to a text that reads as the same table.
#include "FuzzText.h"
#include "mainframe/ShortcutManager.h"

namespace {

bool SameTable(const QList<AccelEntry>& a, const QList<AccelEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].keys != b[i].keys)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto table = CShortcutManager::Parse(fuzz::TextOf(data, size));
    if (!table)
        return 0;
    const auto again = CShortcutManager::Parse(CShortcutManager::Serialize(*table));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(SameTable(*table, *again));
    return 0;
}
