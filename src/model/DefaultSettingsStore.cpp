#include "model/DefaultSettingsStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/Savepoint.h"

std::optional<DefaultSettingsRow> CDefaultSettingsStore::Load() const
{
    CAdoRecordset rs(m_db);
    rs.Open("Select Auto_Backup, Backup_Path, Compact_Database, Image_Path from QX_TT_DEFAULT_SETTINGS_TB");
    if (rs.IsEOF())
        return std::nullopt;
    DefaultSettingsRow row;
    row.m_bAutoBackup = rs.GetShort(QStringLiteral("Auto_Backup"));
    row.m_bCompactDatabase = rs.GetShort(QStringLiteral("Compact_Database"));
    row.m_strBackupPath = rs.GetString(QStringLiteral("Backup_Path"));
    row.m_strImagePath = rs.GetString(QStringLiteral("Image_Path"));
    return row;
}

bool CDefaultSettingsStore::Save(const DefaultSettingsRow& row)
{
    CSavepoint change(m_db, QStringLiteral("save_default_settings"));
    CAdoRecordset rs(m_db);
    bool ran = change.IsBegun() && rs.Open("DELETE QX_TT_DEFAULT_SETTINGS_TB.* FROM QX_TT_DEFAULT_SETTINGS_TB ");
    if (ran) {
        ran = rs.Open("Insert into QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup, Backup_Path, Compact_Database, "
                      "Image_Path) values (%d, '%s', %d, '%s')",
                      row.m_bAutoBackup, QuoteSqlString(row.m_strBackupPath), row.m_bCompactDatabase,
                      QuoteSqlString(row.m_strImagePath));
    }
    return ran && change.Release();
}
