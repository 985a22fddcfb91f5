/*
 * Maps a bar section to its master table, hands that table's names to a callback, and turns typed
 * text into a new row. Each call builds its own MasterStore on the default connection and lets
 * database errors pass to the caller. Typed text is cleaned first, then tested, and inserted only
 * when the table has no such name.
 */
#include "timetable/ItemBarNames.h"

#include "app/NameCheck.h"
#include "data/AdoRecordset.h"
#include "model/MasterStore.h"

namespace ItemBarNames {

namespace {

MasterTable TableOf(ItemBarSection section)
{
    switch (section) {
    case ItemBarSection::Subject: return MasterTable::Subject;
    case ItemBarSection::Class: return MasterTable::Class;
    case ItemBarSection::Room: return MasterTable::Room;
    case ItemBarSection::Tutor: break;
    }
    return MasterTable::Tutor;
}

MasterStore Master() { return MasterStore(*CAdoRecordset::DefaultConnection()); }

}  // namespace

void ReadNames(ItemBarSection section, const std::function<void(const QString&)>& add)
{
    for (const QString& name : Master().Names(TableOf(section)))
        add(name);
}

AddResult AddName(ItemBarSection section, const QString& typed, QString* stored)
{
    const QString name = NameForm(typed.trimmed());
    // Set before the tests, so the caller also has the cleaned name when the entry is ignored,
    // refused or a duplicate.
    if (stored)
        *stored = name;
    if (name.isEmpty() || name == QString::fromUtf8(ItemBarSectionOf(section).reservedText))
        return AddResult::Ignored;
    if (HasControlChar(name))
        return AddResult::Refused;

    const MasterStore master = Master();
    if (master.IdOf(TableOf(section), name))
        return AddResult::Duplicate;
    master.Insert(TableOf(section), name);
    return AddResult::Added;
}

}  // namespace ItemBarNames
