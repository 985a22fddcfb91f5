/*
 * Turns SQLite result codes into exceptions that hold their own copies of the message, so they
 * stay valid after the connection closes.
 */
#include "data/DbError.h"

#include <sqlite3.h>

// m_strWhat reads the member, not the parameter, which has been moved from by then.
CDbError::CDbError(int code, QString description)
    : m_nCode(code), m_strDescription(std::move(description)), m_strWhat(m_strDescription.toStdString())
{
}

void CDbError::Raise(sqlite3* db, int code)
{
    throw CDbError(code, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code)));
}

QString CDbError::ErrorMessage() const
{
    const char* text = sqlite3_errstr(m_nCode);
    if (text && *text)
        return QString::fromUtf8(text);
    return QStringLiteral("Unknown error 0x%1").arg(static_cast<unsigned>(m_nCode), 0, 16).toUpper().replace("0X", "0x");
}
