/*
 * Pins down how names are brought into their stored form and which characters they may hold.
 * NormalizeName changes its argument in place and returns whether the name is acceptable; two
 * flags switch off its tests for special characters and for digits. The character helpers and
 * NameForm are checked on their own, mostly at the edges of their ranges.
 */
#include "app/NameCheck.h"

#include <gtest/gtest.h>

TEST(NameCheck, BringsNamesIntoTheirWrittenForm)
{
    struct Case { const char* in; bool ok; const char* out; };
    // A null out marks a refused name, whose text is then not compared. A space or dot starts a
    // new word, an apostrophe does not. Doubled spaces and dots shrink to one, and a leading dot
    // goes together with its space, after which "smith" keeps its small letter. A space in front
    // is accepted, one at the end is not.
    const Case cases[] = {
        {"john smith", true, "John Smith"},
        {"JOHN SMITH", true, "John Smith"},
        {"ann   marie", true, "Ann Marie"},
        {"st.john", true, "St.John"},
        {"st..john", true, "St.John"},
        {". smith", true, "smith"},
        {"Mr. smith", true, "Mr. Smith"},
        {"o'neil", true, "O'neil"},
        {"o''neil", true, "O''neil"},
        {" anna", true, " Anna"},
        {"", true, ""},
        {"Mr.", false, nullptr},
        {"anna ", false, nullptr},
        {"r2d2", false, nullptr},
        {"anne-marie", false, nullptr},
        {"smith, john", false, nullptr},
        {"(anna)", false, nullptr},
        {"50%", false, nullptr},
    };
    for (const auto& c : cases) {
        QString name = QString::fromUtf8(c.in);
        EXPECT_EQ(NormalizeName(name, true, true), c.ok) << c.in;
        if (c.out) {
            EXPECT_EQ(name, QString::fromUtf8(c.out)) << c.in;
        }
    }
}

TEST(NameCheck, FlagsSwitchTheTestsOff)
{
    // The second argument governs special characters and the third digits, as the two single-flag
    // calls below show. The hyphen starts no new word: "marie" stays small.
    QString name = "anne-marie 2";
    EXPECT_TRUE(NormalizeName(name, false, false));
    EXPECT_EQ(name, "Anne-marie 2");
    name = "anne-marie";
    EXPECT_TRUE(NormalizeName(name, false, true));
    name = "x9";
    EXPECT_TRUE(NormalizeName(name, true, false));
}

TEST(NameCheck, LongAndForeignNamesEndTheScan)
{
    // The space is at index 10000, so the second word starts at 10001 and the total is 20001.
    QString name = QString(10000, 'a') + " " + QString(10000, 'b');
    EXPECT_TRUE(NormalizeName(name, true, true));
    EXPECT_EQ(name.size(), 20001);
    EXPECT_EQ(name.at(10001), QChar('B'));
    // The first letter is raised even outside ASCII, while the ñ after the space is left as it
    // was.
    QString unicode = QString::fromUtf8("éloïse ñúñez");
    EXPECT_TRUE(NormalizeName(unicode, true, true));
    EXPECT_EQ(unicode, QString::fromUtf8("Éloïse ñúñez")) << "only a to z are raised by the scan";
    // Runs of dots are shortened during the scan, which must still come to an end; a name ending
    // in a dot is refused.
    QString dots(500, '.');
    EXPECT_FALSE(NormalizeName(dots, true, true));
}

TEST(NameCheck, SpecialCharacters)
{
    for (char c : std::string(" !\"#$%&()*+,-./:;<=>?@[\\]^_`{|}~"))
        EXPECT_TRUE(IsSpecialChar(QChar(c))) << c;
    // The apostrophe and the tab are not special here; HasControlChar is what catches the tab.
    for (char c : std::string("aZ09'\t"))
        EXPECT_FALSE(IsSpecialChar(QChar(c))) << c;
    EXPECT_FALSE(IsSpecialChar(QChar(0xE9)));
    EXPECT_TRUE(IsDigitChar('0'));
    EXPECT_FALSE(IsDigitChar(QChar(0x0663))) << "only ASCII digits";
}

TEST(NameCheck, ControlCharacters)
{
    struct Case { QString name; bool control; };
    // Covers both sides of the ranges: 0x1F, 0x7F and 0x9F count as control characters, 0xA0 does
    // not. The line and paragraph separators count too. A surrogate pair such as D83C DF93 is an
    // ordinary character, but either half alone, or the two reversed, is flagged.
    const Case cases[] = {
        {"Form 1", false}, {"", false}, {QString::fromUtf8("Salle Öst – 東"), false}, {"O'Hara", false},
        {"A\tB", true}, {"A\rB", true}, {"A\nB", true}, {QString(QChar(0x01)), true},
        {QStringLiteral("Lab") + QChar(0x1F), true}, {QString(QChar(0x7F)), true},
        {QStringLiteral("A") + QChar(0x85) + "B", true}, {QString(QChar(0x9F)), true},
        {QStringLiteral("A") + QChar(0x2028) + "B", true}, {QStringLiteral("A") + QChar(0x2029), true},
        {QString(QChar(0xA0)), false}, {QString::fromUtf8("Ann \xF0\x9F\x8E\x93"), false},
        {QStringLiteral("A") + QChar(0xD83C), true}, {QString(QChar(0xDF93)) + "A", true},
        {QString(QChar(0xDF93)) + QChar(0xD83C), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasControlChar(c.name), c.control) << c.name.toStdString();
}

// A precomposed and a combining accent are one name once in its written form.
TEST(NameCheck, NameFormIsComposed)
{
    const QString precomposed = QString::fromUtf8("Caf\xC3\xA9");
    const QString combining = QStringLiteral("Cafe") + QChar(0x0301);
    // QString compares code units, so four characters and five differ although they look the same.
    EXPECT_NE(precomposed, combining);
    EXPECT_EQ(NameForm(combining), precomposed);
    EXPECT_EQ(NameForm(precomposed), precomposed);
    EXPECT_EQ(NameForm(QStringLiteral("Form 1")), QStringLiteral("Form 1"));
}
