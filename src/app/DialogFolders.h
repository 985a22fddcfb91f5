#pragma once
// Where the file and folder dialogs open: the folder last used for that kind of file, or
// the user's home folder. Never the working folder, which is the program's own and holds
// the delivered empty database.
#include <QString>

namespace DialogFolders {

enum class Kind { WebPage, Csv, Picture, Database, Backup };

// The preferred folder (the backup folder of the settings, say) when it exists, else the
// remembered folder when it still exists, else the home folder.
QString StartFolder(Kind kind, const QString& preferred = {});
// A file name offered in the start folder ("Untitled" -> "/home/ann/Untitled").
QString StartPath(Kind kind, const QString& fileName);
// Keeps the folder of a chosen file, or a chosen folder itself, for the next dialog.
void Remember(Kind kind, const QString& chosenPath);

}  // namespace DialogFolders
