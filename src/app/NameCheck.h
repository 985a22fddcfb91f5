#pragma once
// The written form of a master-data name: first letter capital, the rest small, a capital
// after each space and dot, no doubled spaces or dots, no digits, and no punctuation but
// the apostrophe, the dot and the space.
#include <QString>

// Changes the name in place; FALSE when it is not acceptable (changes made so far stay).
bool NormalizeName(QString& name, bool checkPunctuation, bool checkDigits);
bool IsDigitChar(QChar ch);
bool IsSpecialChar(QChar ch);

// A name holding a control character (TAB, CR, LF, anything below 32) is never stored: the
// cells, lists and exports that show it would break it apart.
bool HasControlChar(const QString& name);
// What a name box says when it refuses such a name.
QString ControlCharMessage();
