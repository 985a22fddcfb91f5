/*
 * Keeps one remembered folder per kind of dialog in the settings and tests it again at each use,
 * so a folder deleted since then is passed over. A dialog takes its start folder from here and
 * hands the chosen path to Remember, which the next dialog of that kind reads back.
 */
#include "app/DialogFolders.h"

#include "data/Setting.h"

#include <QDir>
#include <QFileInfo>

namespace DialogFolders {

namespace {

const Setting<QString>& SettingOf(Kind kind)
{
    static const Setting<QString> kWebPage{"Recent Folders", "WebPage", QString()};
    static const Setting<QString> kCsv{"Recent Folders", "Csv", QString()};
    static const Setting<QString> kPicture{"Recent Folders", "Picture", QString()};
    static const Setting<QString> kDatabase{"Recent Folders", "Database", QString()};
    static const Setting<QString> kBackup{"Recent Folders", "Backup", QString()};
    switch (kind) {
    case Kind::WebPage: return kWebPage;
    case Kind::Csv: return kCsv;
    case Kind::Picture: return kPicture;
    case Kind::Database: return kDatabase;
    case Kind::Backup: break;
    }
    return kBackup;
}

}  // namespace

QString StartFolder(Kind kind, const QString& preferred)
{
    for (const QString& folder : {preferred, SettingOf(kind).Read()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

QString StartPath(Kind kind, const QString& fileName)
{
    return QDir(StartFolder(kind)).filePath(fileName);
}

void Remember(Kind kind, const QString& chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    const QFileInfo chosen(chosenPath);
    // A file is reduced to its folder: "/home/ann/plan.csv" stores "/home/ann". A path that does
    // not exist yet counts as a file.
    SettingOf(kind).Write(chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath());
}

}  // namespace DialogFolders
