/*
 * Reads and rewrites the stored defaults. Saving empties the table and inserts the given row
 * inside one transaction, so after a committed save Load, which takes the first row it meets, has
 * just that row to find.
 */
#include "model/DefaultSettingsStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "data/DbTransaction.h"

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
    CDbTransaction change(m_db);
    CAdoRecordset rs(m_db);
    bool ran = rs.Open("DELETE QX_TT_DEFAULT_SETTINGS_TB.* FROM QX_TT_DEFAULT_SETTINGS_TB ");
    if (ran) {
        ran = rs.Open("Insert into QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup, Backup_Path, Compact_Database, "
                      "Image_Path) values (%d, '%s', %d, '%s')",
                      row.m_bAutoBackup, QuoteSqlString(row.m_strBackupPath), row.m_bCompactDatabase,
                      QuoteSqlString(row.m_strImagePath));
    }
    // When either statement did not run, the transaction ends here without a commit, and the rows
    // removed by the DELETE come back.
    if (ran)
        change.Commit();
    return ran;
}
