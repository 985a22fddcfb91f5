#pragma once
// What closing the main window does first: the automatic backup of the database into the
// backup folder, then the automatic compaction. Runs without a window.
#include <QString>
#include <functional>

class CSkedraApp;

struct DatabaseFileOps {
    // Copies the database file; false when the copy failed. May throw.
    std::function<bool(const QString& from, const QString& to)> copy;
    std::function<void()> compact;
};

class CCloseSequence {
public:
    // The operations of the backup and compaction code.
    static DatabaseFileOps DefaultOps();
    // False when the window must stay open (the message has been shown).
    static bool Run(CSkedraApp& app, const DatabaseFileOps& ops);

private:
    // The automatic backup; false when the window must stay open.
    static bool BackUp(CSkedraApp& app, const DatabaseFileOps& ops);
};
