#pragma once
// The folder picker of Backup Data and of the General Settings page. The dialog itself
// is the platform's folder dialog; this keeps its three results apart.
#include <QString>

class QObject;

class CFolderBrowser {
public:
    enum Result { Cancelled = 0, NoFileSystemPath = 1, PathChosen = 2 };

    CFolderBrowser();

    // The text shown above the folders, cut to 259 characters; a null text changes nothing.
    void SetTitle(const QString& title);
    // The folder the dialog opens in.
    void SetStartFolder(const QString& folder) { m_strStartFolder = folder; }
    // 0 when the user cancelled, 1 when the chosen item has no file-system path (or no
    // path buffer is given), 2 when *path holds the chosen folder.
    int Browse(QObject* owner, QString* path);

    int m_nFlags;
    QString m_szDisplayName;   // the chosen folder's own name
    QString m_pidlRoot;        // the dialog's root; empty = the top (the platform dialog takes none)
    QString m_szTitle;
    QString m_strStartFolder;
};
