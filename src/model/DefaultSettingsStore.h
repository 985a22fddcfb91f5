#pragma once
// The database defaults row (QX_TT_DEFAULT_SETTINGS_TB): automatic backup and its folder,
// automatic compaction and the image path. Every call raises CDbError as the recordset does.
#include <QString>
#include <optional>

class CAdoConnection;

struct DefaultSettingsRow {
    int m_bAutoBackup = 0;        // yes reads back as -1
    QString m_strBackupPath;
    int m_bCompactDatabase = 0;
    QString m_strImagePath;
};

class CDefaultSettingsStore {
public:
    explicit CDefaultSettingsStore(CAdoConnection& db) : m_db(db) {}

    // The first row; none when the table is empty.
    std::optional<DefaultSettingsRow> Load() const;
    // Replaces every row by this one, as one change: when any statement fails or does not
    // run, the stored rows stay as they were (and a failure is raised again).
    bool Save(const DefaultSettingsRow& row);

private:
    CAdoConnection& m_db;
};
