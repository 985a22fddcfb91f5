#include "mainframe/ShortcutManager.h"

#include "data/ProfileStore.h"
#include "mainframe/CommandRegistry.h"

#include <QAction>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

const QString kKeyboardEntry = QStringLiteral("Keyboard");

}  // namespace

// Registry, save flag and section keep their empty defaults, so a copy writes nothing to the
// profile when it is destroyed.
CShortcutManager::CShortcutManager(const CShortcutManager& other)
    : m_table(other.m_table), m_commands(other.m_commands), m_defaultTable(other.m_defaultTable)
{
}

// The target keeps its own registry, save flag and section. Its actions still have the old keys
// until UpdateWindowTable is called.
CShortcutManager& CShortcutManager::operator=(const CShortcutManager& other)
{
    if (this != &other) {
        m_table = other.m_table;
        m_commands = other.m_commands;
        m_defaultTable = other.m_defaultTable;
    }
    return *this;
}

CShortcutManager::~CShortcutManager()
{
    // The registry is held by a QPointer that turns null when the registry is deleted, so the
    // manager must be destroyed first for this save to happen.
    if (m_registry && m_bSaveOnExit && !m_strSection.isEmpty())
        Save();
}

// Replaces the whole table, so a call after Load would discard the user's keys.
void CShortcutManager::Connect(CCommandRegistry* registry, const QList<AccelEntry>& windowTable, bool saveOnExit)
{
    m_registry = registry;
    m_bSaveOnExit = saveOnExit;
    m_table = windowTable;
}

void CShortcutManager::Disconnect()
{
    m_registry = nullptr;
    m_bSaveOnExit = false;
}

CShortcutManager::Command* CShortcutManager::FindCommand(int id)
{
    const auto it = std::find_if(m_commands.begin(), m_commands.end(), [id](const Command& c) { return c.id == id; });
    return it == m_commands.end() ? nullptr : &*it;
}

const CShortcutManager::Command* CShortcutManager::FindCommand(int id) const
{
    return const_cast<CShortcutManager*>(this)->FindCommand(id);
}

void CShortcutManager::RegisterCommand(int id, const QString& name, const QList<AccelEntry>& windowTable)
{
    // Ensures that the entry exists, so the lookup below cannot return null.
    RegisterCommand(id, name);
    Command* command = FindCommand(id);
    for (const AccelEntry& entry : windowTable)
        if (entry.id == id && !command->defaultKeys.contains(entry.keys))
            command->defaultKeys.append(entry.keys);
}

void CShortcutManager::RegisterCommand(int id, const QString& name)
{
    // A command registered twice keeps one entry, under its last name.
    if (Command* command = FindCommand(id)) {
        command->name = name;
        return;
    }
    m_commands.append({id, name, {}});
}

void CShortcutManager::CreateDefaultTable()
{
    // Only the first call counts. It has to come before Load if Reset All is to bring back the
    // window's own keys rather than the stored ones.
    if (!m_defaultTable)
        m_defaultTable = m_table;
}

void CShortcutManager::UpdateWindowTable() const
{
    if (!m_registry)
        return;
    // setShortcuts replaces an action's whole list, so all keys of a command are gathered first.
    QHash<int, QList<QKeySequence>> keysById;
    for (const AccelEntry& entry : m_table)
        keysById[entry.id].append(entry.keys);
    // A command without entries gets an empty list, which is how a removed key stops working.
    for (const int id : m_registry->Ids())
        if (QAction* action = m_registry->Action(id))
            action->setShortcuts(keysById.value(id));
}

// Command 57 on Ctrl+N becomes "57=67108942", which is 67108864 for Ctrl plus 78 for N. Entries
// are joined by semicolons, and only the first combination of each is written.
QString CShortcutManager::Serialize(const QList<AccelEntry>& table)
{
    // Key codes as numbers: a key text such as "Ctrl+," could not be split again.
    QStringList parts;
    for (const AccelEntry& entry : table)
        if (!entry.keys.isEmpty())
            parts << QStringLiteral("%1=%2").arg(entry.id).arg(entry.keys[0].toCombined());
    return parts.join(QLatin1Char(';'));
}

std::optional<QList<AccelEntry>> CShortcutManager::Parse(const QString& text)
{
    QList<AccelEntry> table;
    // Empty text is a valid table without entries, not an error.
    if (text.trimmed().isEmpty())
        return table;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QStringList pair = part.split(QLatin1Char('='));
        bool idOk = false;
        bool keyOk = false;
        // One malformed entry rejects the whole text, so a table is never taken over in part. A
        // trailing semicolon counts as such an entry.
        if (pair.size() != 2)
            return std::nullopt;
        const int id = pair[0].toInt(&idOk);
        const int key = pair[1].toInt(&keyOk);
        // Ids must be positive because CommandOfKey uses 0 for "no command".
        if (!idOk || !keyOk || id <= 0 || key == 0)
            return std::nullopt;
        // Modifiers without a key make no key at all.
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        if (combination.key() == Qt::Key(0) || combination.key() == Qt::Key_unknown)
            return std::nullopt;
        const QKeySequence keys(combination);
        // Accepts only codes that QKeySequence gives back unchanged, so a stored key and the one
        // in use cannot differ.
        if (keys.isEmpty() || keys[0].toCombined() != key)
            return std::nullopt;
        table.append({keys, id});
    }
    return table;
}

bool CShortcutManager::Load(const QString& section)
{
    // Remembered before anything can return, so saving works even when no value is stored yet.
    m_strSection = section;
    CProfileStore& store = GetProfileStore();
    // Returns before UpdateWindowTable, so the actions are not touched in this case.
    if (!store.Contains(section, kKeyboardEntry))
        return true;
    const auto table = Parse(store.GetString(section, kKeyboardEntry));
    if (!table)
        return false;
    m_table = *table;
    // Reserved keys go first, then the default keys are put back, and the actions are updated last
    // so that they receive the finished table.
    DropReservedKeys();
    KeepDefaultKeys();
    UpdateWindowTable();
    return true;
}

// If Ctrl+N is a default key of command 57 but the stored table gives it to 60, the entry of 60 is
// erased, the key is then free and is appended for 57. When two commands share a default key, the
// one registered last ends up with it.
void CShortcutManager::KeepDefaultKeys()
{
    for (const Command& command : m_commands)
        for (const QKeySequence& keys : command.defaultKeys) {
            // A default key belongs to its command, whatever a stored table says.
            m_table.erase(std::remove_if(m_table.begin(), m_table.end(),
                                         [&](const AccelEntry& e) { return e.keys == keys && e.id != command.id; }),
                          m_table.end());
            if (CommandOfKey(keys) == 0)
                m_table.append({keys, command.id});
        }
}

namespace {

bool IsBuiltInEntry(const AccelEntry& entry)
{
    const QList<AccelEntry>& table = CommandTable::DefaultAccelerators();
    return std::any_of(table.begin(), table.end(),
                       [&](const AccelEntry& e) { return e.keys == entry.keys && e.id == entry.id; });
}

}  // namespace

void CShortcutManager::DropReservedKeys()
{
    // A table stored before these keys were refused would make them ambiguous, and then dead,
    // or would take a grid's own keys from it; the built-in table's own keys stay.
    m_table.erase(std::remove_if(m_table.begin(), m_table.end(),
                                 [](const AccelEntry& e) {
                                     return !CommandTable::ReservedKeyOwner(e.keys).isEmpty()
                                            || (!CommandTable::UnassignableKeyReason(e.keys).isEmpty()
                                                && !IsBuiltInEntry(e));
                                 }),
                  m_table.end());
}

bool CShortcutManager::Save() const
{
    if (m_strSection.isEmpty())
        return false;
    return GetProfileStore().WriteString(m_strSection, kKeyboardEntry, Serialize(m_table));
}

QList<QKeySequence> CShortcutManager::KeysOf(int id) const
{
    QList<QKeySequence> keys;
    for (const AccelEntry& entry : m_table)
        if (entry.id == id)
            keys.append(entry.keys);
    return keys;
}

int CShortcutManager::CommandOfKey(const QKeySequence& keys) const
{
    for (const AccelEntry& entry : m_table)
        if (entry.keys == keys)
            return entry.id;
    return 0;
}

QString CShortcutManager::NameOf(int id) const
{
    const Command* command = FindCommand(id);
    return command ? command->name : QString();
}

int CShortcutManager::Assign(int id, const QKeySequence& keys)
{
    if (keys.isEmpty())
        return -1;
    // Such keys would never reach the command: F1 and the menu keys are taken first.
    if (!CommandTable::ReservedKeyOwner(keys).isEmpty())
        return kReservedKeys;
    const int owner = CommandOfKey(keys);
    if (owner == id)
        return 0;
    if (owner != 0)
        return owner;
    if (!CommandTable::UnassignableKeyReason(keys).isEmpty())
        return kUnassignableKeys;
    m_table.append({keys, id});
    return 0;
}

bool CShortcutManager::IsDefaultKey(int id, const QKeySequence& keys) const
{
    const Command* command = FindCommand(id);
    return command && command->defaultKeys.contains(keys);
}

bool CShortcutManager::Remove(int id, const QKeySequence& keys)
{
    if (IsDefaultKey(id, keys))
        return false;
    // Comparing the sizes shows whether an entry was really erased.
    const auto before = m_table.size();
    m_table.erase(std::remove_if(m_table.begin(), m_table.end(),
                                 [&](const AccelEntry& e) { return e.id == id && e.keys == keys; }),
                  m_table.end());
    return m_table.size() != before;
}

void CShortcutManager::ResetAll()
{
    // Without a default table the current one stays as it is.
    if (m_defaultTable)
        m_table = *m_defaultTable;
}
