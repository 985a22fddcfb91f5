#include "mainframe/DatabaseFileLink.h"

#include "app/DatabaseFileCompactor.h"
#include "app/DatabaseFileCopy.h"
#include "app/SkedraApp.h"

namespace DatabaseFileLink {

bool CopyDatabaseFile(const QString& from, const QString& to)
{
    return CDatabaseFileCopy::CopyDatabaseFile(from, to, CSkedraApp::Get().m_pMainWnd.data());
}

void CompactDatabase() { CDatabaseFileCompactor(CSkedraApp::Get()).CompactDatabase(); }

// Backup Data and Restore Data are still to come; their commands do nothing yet.
void OnBackupData() {}
void OnRestoreData() {}

}  // namespace DatabaseFileLink
