#pragma once
// Compacts the open database in place: the engine rebuilds the file's pages inside the
// file itself (VACUUM), under its own journal and with the same key. The file is never
// renamed or replaced, so another connection on it (a second running copy of the program)
// goes on reading and saving; while such a connection is in the middle of a change the
// compaction waits briefly, then fails with the engine's message and changes nothing.
#include <QString>

class CSkedraApp;

class CDatabaseFileCompactor {
public:
    explicit CDatabaseFileCompactor(CSkedraApp& app) : m_app(app) {}

    // TRUE when the database was compacted. On failure the reason has been shown, the
    // database file is whole and the connection is open.
    bool CompactDatabase();

private:
    void Show(const QString& text) const;

    CSkedraApp& m_app;
};
