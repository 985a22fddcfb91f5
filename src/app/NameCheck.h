#pragma once
// The written form of a master-data name: first letter capital, the rest small, a capital
// after each space and dot, no doubled spaces or dots, no digits, and no punctuation but
// the apostrophe, the dot and the space.
#include <QString>

// Changes the name in place; FALSE when it is not acceptable (changes made so far stay).
bool NormalizeName(QString& name, bool checkPunctuation, bool checkDigits);
bool IsDigitChar(QChar ch);
bool IsSpecialChar(QChar ch);

// A name holding a control character (TAB, CR, LF, anything below 32, DEL, the C1 controls,
// the line and paragraph separators) or half of a surrogate pair is never stored: the cells,
// lists and exports that show it would break it apart, and a lone half is stored as U+FFFD.
bool HasControlChar(const QString& name);
// The one written form of a typed name (Unicode NFC), taken before it is checked, compared or
// stored, so that an accent typed precomposed or combining gives the same name.
QString NameForm(const QString& typed);
// What a name box says when it refuses such a name.
QString ControlCharMessage();
