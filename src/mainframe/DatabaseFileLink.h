#pragma once
// The frame's calls into the backup, restore and compaction code.
#include <QString>

namespace DatabaseFileLink {

bool CopyDatabaseFile(const QString& from, const QString& to);
void CompactDatabase();
void OnBackupData();
void OnRestoreData();

}  // namespace DatabaseFileLink
