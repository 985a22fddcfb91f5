/*
 * Turns a typed master-data name into its written form or refuses it. NormalizeName first sets the
 * case of the whole text, then walks it from the left and edits the string in place, so each step
 * of the index depends on what was just removed or capitalised. HasControlChar and NameForm are
 * separate steps; NormalizeName calls neither.
 */
#include "app/NameCheck.h"

namespace {

bool IsSmallLetter(QChar ch) { return ch >= QLatin1Char('a') && ch <= QLatin1Char('z'); }

void CapitaliseAt(QString& name, qsizetype i) { name[i] = QChar(name.at(i).unicode() - 32); }

void ApplyCase(QString& name)
{
    if (name.isEmpty())
        return;
    name = name.left(1).toUpper() + name.mid(1).toLower();
}

void RemoveLeadingWhiteSpace(QString& name)
{
    qsizetype n = 0;
    while (n < name.size() && name.at(n).isSpace())
        ++n;
    name.remove(0, n);
}

}  // namespace

bool IsDigitChar(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

bool IsSpecialChar(QChar ch)
{
    const char16_t c = ch.unicode();
    // The apostrophe is let through, so "O'BRIEN" passes and becomes "O'brien": the letter after
    // it is not capitalised.
    if (c == 0x27)
        return false;
    return (c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)
        || (c >= 0x7B && c <= 0x7F);
}

bool NormalizeName(QString& name, bool checkPunctuation, bool checkDigits)
{
    ApplyCase(name);
    qsizetype i = 0;
    while (i < name.size()) {
        const QChar ch = name.at(i);
        if (checkDigits && IsDigitChar(ch))
            return false;
        if (!checkPunctuation || !IsSpecialChar(ch)) {
            ++i;
            continue;
        }
        // A space, dot or other mark at the end is refused, which also keeps the read of the next
        // character inside the string.
        if (i == name.size() - 1)
            return false;
        const QChar next = name.at(i + 1);
        if (ch == QLatin1Char(' ')) {
            if (IsSmallLetter(next)) {
                CapitaliseAt(name, i + 1);
                i += 2;
            } else if (next == QLatin1Char(' ')) {
                // The index stays on the first space, so a longer run shrinks one by one: "ann
                // lee" is "Ann  lee", then "Ann lee", then "Ann Lee".
                name.remove(i + 1, 1);
            } else {
                ++i;
            }
        } else if (ch == QLatin1Char('.')) {
            if (IsSmallLetter(next)) {
                CapitaliseAt(name, i + 1);
                i += 2;
            } else if (i == 0) {
                name.remove(0, 1);
                RemoveLeadingWhiteSpace(name);
                i = 0;
            } else if (next == QLatin1Char('.')) {
                name.remove(i + 1, 1);
            } else {
                ++i;
            }
        } else {
            return false;
        }
    }
    return true;
}

namespace {

bool IsControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool HasControlChar(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name.at(i);
        if (IsControl(ch.unicode()) || ch.isLowSurrogate())
            return true;
        if (ch.isHighSurrogate()) {
            if (i + 1 == name.size() || !name.at(i + 1).isLowSurrogate())
                return true;
            // Together with the loop's own step this passes over both halves of a valid pair;
            // otherwise the low half would be refused as a lone one.
            ++i;
        }
    }
    return false;
}

QString NameForm(const QString& typed) { return typed.normalized(QString::NormalizationForm_C); }

QString ControlCharMessage()
{
    return QStringLiteral("A name may not contain a tab, a line break or any other control character");
}
