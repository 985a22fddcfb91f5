#include "mainframe/DatabaseFileLink.h"

// Placeholder until the backup code is in: nothing is copied and the close goes on.
namespace DatabaseFileLink {

bool CopyDatabaseFile(const QString&, const QString&) { return false; }
void CompactDatabase() {}
void OnBackupData() {}
void OnRestoreData() {}

}  // namespace DatabaseFileLink
