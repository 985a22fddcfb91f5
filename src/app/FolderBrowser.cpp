/*
 * Runs the platform's folder dialog and sorts its answer into cancelled, no usable path, or a path
 * with a display name.
 */
#include "app/FolderBrowser.h"

#include "platform/PlatformServices.h"

#include <QFileInfo>

namespace {
constexpr int kMaxTitle = 259;
}

CFolderBrowser::CFolderBrowser() : m_nFlags(0) {}

void CFolderBrowser::SetTitle(const QString& title)
{
    if (title.isNull())
        return;
    m_szTitle = title.left(kMaxTitle);
}

int CFolderBrowser::Browse(QObject* owner, QString* path)
{
    const Platform::FolderResult result = Platform::Get().BrowseFolder(m_szTitle, m_strStartFolder, owner);
    if (result.code == Cancelled)
        return Cancelled;
    // A null path pointer is noticed after the dialog has closed; unlike a cancel, this case also
    // clears the earlier display name.
    if (result.code != PathChosen || result.path.isEmpty() || !path) {
        m_szDisplayName.clear();
        return NoFileSystemPath;
    }
    // A path is never cut: on this system a folder's path may be longer than 260 characters.
    *path = result.path;
    const QFileInfo info(result.path);
    // A root such as "/" has no last part, so the whole path serves as its name.
    m_szDisplayName = info.fileName().isEmpty() ? result.path : info.fileName();
    return PathChosen;
}
