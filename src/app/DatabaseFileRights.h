#pragma once
// Whether the user who runs the program may change the database file. The engine opens a
// file it may not write read-only without a word, and every edit then fails; so the file
// and its folder (where the engine writes its journal) are checked before the file is
// taken into use, for the real user (root may write anything).
#include <QString>

class CDatabaseFileRights {
public:
    // Empty when the file can be written; otherwise the text that tells the user, naming
    // the file.
    static QString WriteProblem(const QString& path);
};
