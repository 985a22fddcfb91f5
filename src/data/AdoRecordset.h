#pragma once
// Runs one statement over the shared connection. A query's rows are read whole when it
// opens (a client-side cursor), so the record count is exact; a change leaves the
// recordset closed. Field names match without regard to case. Failures raise CDbError.
#include "data/SqlFormat.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class CAdoConnection;

class CAdoRecordset {
public:
    CAdoRecordset();                                  // runs on the default connection
    explicit CAdoRecordset(CAdoConnection& connection);
    virtual ~CAdoRecordset() = default;

    // The connection that recordsets made without one run on (the application's).
    static void SetDefaultConnection(CAdoConnection* connection);
    static CAdoConnection* DefaultConnection();
    // How many statements have run since the start (for measurements).
    static long long StatementCount();

    // Expands a printf-style format (type-checked) and runs it. FALSE when the recordset
    // is already open (nothing runs).
    template <typename... Args>
    bool Open(const char* format, const Args&... args)
    {
        if (IsOpen())
            return false;
        return OpenStatement(FormatSql(format, {SqlArg(args)...}));
    }
    // Runs a finished statement as it is, without formatting.
    bool OpenStatement(const QString& statement);

    bool IsOpen() const { return m_bOpen; }
    bool Close();
    bool IsEOF() const { return !m_bOpen || m_nRow >= static_cast<long>(m_rows.size()); }
    bool MoveNext();
    long GetRecordCount() const { return m_bOpen ? static_cast<long>(m_rows.size()) : 0; }

    // The named field of the current row; raises at the end or for a name the row lacks.
    bool GetFieldValue(const QString& name, QVariant& value) const;
    QVariant GetField(const QString& name) const;
    QString GetString(const QString& name) const;   // NULL reads as empty
    int GetInt(const QString& name) const;
    short GetShort(const QString& name) const;

private:
    int FieldIndex(const QString& name) const;

    CAdoConnection* m_pConnection;
    bool m_bOpen = false;
    QStringList m_fields;
    std::vector<std::vector<QVariant>> m_rows;
    long m_nRow = 0;
};
