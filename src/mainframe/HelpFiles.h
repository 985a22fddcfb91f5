#pragma once
// The help pages. They ship inside the program and are written out once per run into the
// user's cache folder, so a browser can open them.
#include <QString>

class CHelpFiles {
public:
    // The file address of the first help page; empty when the pages cannot be written.
    static QString IndexUrl();
    // Writes every help page into the folder; false when one cannot be written.
    static bool Extract(const QString& folder);
    static QString DefaultFolder();
};
