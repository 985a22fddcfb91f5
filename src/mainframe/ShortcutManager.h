#pragma once
// The user's keyboard shortcuts: a table of keys -> command, the registered commands with
// their display names and fixed default keys, and the default table that Reset All
// restores. The table acts through the actions of the command registry and is kept in the
// profile value "Settings"/"Keyboard".
#include "mainframe/CommandTable.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class CCommandRegistry;

class CShortcutManager {
public:
    struct Command {
        int id = 0;
        QString name;
        QList<QKeySequence> defaultKeys;   // given by the built-in table; never removed
    };

    CShortcutManager() = default;
    CShortcutManager(const CShortcutManager& other);
    CShortcutManager& operator=(const CShortcutManager& other);   // copies the tables, not the connection
    ~CShortcutManager();   // saves when connected with saving on and loaded

    // Binds the manager to the window's actions and starts from the window's own table.
    void Connect(CCommandRegistry* registry, const QList<AccelEntry>& windowTable, bool saveOnExit);
    void Disconnect();

    // Registers a command; with the window table its keys there become fixed default keys.
    void RegisterCommand(int id, const QString& name, const QList<AccelEntry>& windowTable);
    void RegisterCommand(int id, const QString& name);
    // Stores the current table, once, as the table Reset All restores.
    void CreateDefaultTable();
    // Gives the window's actions the keys of the table, so new keys act at once.
    void UpdateWindowTable() const;

    // Reads the table from the profile value "Keyboard" of the section; remembers the
    // section for saving. A missing value keeps the current table. False when the stored
    // value cannot be read.
    bool Load(const QString& section);
    bool Save() const;

    bool HasCommands() const { return !m_commands.isEmpty(); }
    bool HasDefaultTable() const { return m_defaultTable.has_value(); }
    const QList<Command>& Commands() const { return m_commands; }
    const QList<AccelEntry>& Table() const { return m_table; }
    QList<QKeySequence> KeysOf(int id) const;
    // The command that holds the keys, or 0.
    int CommandOfKey(const QKeySequence& keys) const;
    QString NameOf(int id) const;

    // Gives the keys to the command. When another command holds them nothing changes and
    // that command's id is returned; kReservedKeys when something other than the table
    // answers them (CommandTable::ReservedKeyOwner names it); 0 on success.
    static constexpr int kReservedKeys = -2;
    // kUnassignableKeys for keys no command may take (CommandTable::UnassignableKeyReason).
    static constexpr int kUnassignableKeys = -3;
    int Assign(int id, const QKeySequence& keys);
    // Removes the keys from the command; false for a default key or keys it does not hold.
    bool Remove(int id, const QKeySequence& keys);
    bool IsDefaultKey(int id, const QKeySequence& keys) const;
    void ResetAll();

    // The stored form of a table, and back (nullopt when the text is not one).
    static QString Serialize(const QList<AccelEntry>& table);
    static std::optional<QList<AccelEntry>> Parse(const QString& text);

private:
    Command* FindCommand(int id);
    const Command* FindCommand(int id) const;
    void KeepDefaultKeys();
    void DropReservedKeys();

    QPointer<CCommandRegistry> m_registry;
    bool m_bSaveOnExit = false;
    QString m_strSection;   // set by Load; saving needs it
    QList<AccelEntry> m_table;
    QList<Command> m_commands;
    std::optional<QList<AccelEntry>> m_defaultTable;
};
