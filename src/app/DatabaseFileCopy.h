#pragma once
// Copies a database file whole, or not at all: the copy is written to a new file beside
// the destination and renamed onto it only when every read, write, flush and close has
// succeeded. A copy of a file onto itself is refused, since on this system nothing else
// stops it from truncating the file.
#include <QString>

class QObject;

class CDatabaseFileCopy {
public:
    // TRUE when the whole file was copied; otherwise the reason has been shown in a box
    // owned by the given window and no file under the destination's name was touched.
    static bool CopyDatabaseFile(const QString& from, const QString& to, QObject* owner = nullptr);

    // The same copy without a box: empty when it worked, else the reason.
    static QString TryCopy(const QString& from, const QString& to);

    // Whether both paths name one existing file (the same device and inode): however the
    // path is spelled, through a symlink, a symlinked folder or a hard link.
    static bool IsSameFile(const QString& a, const QString& b);

private:
    static QString Copy(const QString& from, const QString& to);
};
