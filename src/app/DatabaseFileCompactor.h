#pragma once
// Compacts the open database: the engine exports it, with the same key, into a new file
// of the database's own folder, and that copy is put in place of the database file.
// The database file is only ever replaced whole (see CDatabaseFileCopy).
#include <QString>

class CAdoConnection;
class CSkedraApp;

class CDatabaseFileCompactor {
public:
    explicit CDatabaseFileCompactor(CSkedraApp& app) : m_app(app) {}

    // TRUE when the database was compacted and reopened. On failure the reason has been
    // shown, the database file is whole and the connection is open again.
    bool CompactDatabase();

    // Writes a compacted copy of the open database into the file at path (which must be
    // empty or missing), keyed with key (plain for an empty key). Raises CDbError.
    static void ExportTo(CAdoConnection& connection, const QString& path, const QString& key);

private:
    QString CreateTemporaryFile(const QString& databasePath) const;
    void ReopenWhenClosed();
    void Show(const QString& text) const;

    CSkedraApp& m_app;
};
