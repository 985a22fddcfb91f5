#pragma once
// Type-safe printf-style expansion of statement texts. Each argument is checked against
// its conversion; %n and unknown conversions are refused, and a text argument is never
// read as a format.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

class SqlArg {
public:
    SqlArg(int v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(long v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(long long v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(unsigned v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(unsigned long v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(short v) : m_value(static_cast<int64_t>(v)) {}
    SqlArg(double v) : m_value(v) {}
    SqlArg(const QString& v) : m_value(v) {}
    SqlArg(const char* v) : m_value(QString::fromUtf8(v)) {}

    const std::variant<int64_t, double, QString>& Value() const { return m_value; }

private:
    std::variant<int64_t, double, QString> m_value;
};

// Throws CDbError when the arguments do not fit the format.
QString FormatSql(const char* format, std::initializer_list<SqlArg> args);
