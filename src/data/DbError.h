#pragma once
// The database error: raised by every failing call of the connection and recordset.
// It carries the engine's result code and its description, as the callers show them.
#include <QString>
#include <exception>
#include <string>

struct sqlite3;

class CDbError : public std::exception {
public:
    CDbError(int code, QString description);
    // Raises the engine's failure: its message on the connection, or the result code's own
    // words when there is no connection.
    [[noreturn]] static void Raise(sqlite3* db, int code);

    int Code() const { return m_nCode; }
    // The engine's own words for this failure (may be empty).
    const QString& Description() const { return m_strDescription; }
    // The system's message text for the result code.
    QString ErrorMessage() const;
    const char* what() const noexcept override { return m_strWhat.c_str(); }

private:
    int m_nCode;
    QString m_strDescription;
    std::string m_strWhat;
};
