/*
 * Checks the text layer between the program and SQLite: quoting of values, expansion of typed
 * format arguments, and rewriting of Jet's statement forms. Quoting and formatting are separate
 * steps, so a text value has to be quoted before it is put between apostrophes by a format.
 * Formats that do not fit their arguments raise CDbError and yield no text.
 */
#include "data/DbError.h"
#include "data/JetSql.h"
#include "data/SqlFormat.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

TEST(SqlText, QuoteDoublesEveryApostrophe)
{
    struct Case { QString in, out; };
    const Case cases[] = {
        {"O'Neil's", "O''Neil''s"}, {"plain", "plain"}, {"", ""}, {"''", "''''"}, {"%s '", "%s ''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteSqlString(c.in), c.out) << c.in.toStdString();
}

TEST(SqlText, ColorToHtmlPadsEachPart)
{
    EXPECT_EQ(ColorToHtml(RGBRef(255, 0, 0)), "#ff0000");
    EXPECT_EQ(ColorToHtml(RGBRef(1, 2, 15)), "#01020f");
    // 16711680 is 0xFF0000. Red sits in the lowest byte of the colour value, so the highest byte
    // is blue and the HTML order is the reverse.
    EXPECT_EQ(ColorToHtml(16711680u), "#0000ff");
}

TEST(SqlFormat, ExpandsTypedArguments)
{
    EXPECT_EQ(FormatSql("a %d '%s' %% %u", {5, QString("x%sy"), 7u}), "a 5 'x%sy' % 7");
    EXPECT_EQ(FormatSql("%ld", {-3L}), "-3");
    const QString longText(6000, 'z');
    // 6000 letters and two apostrophes make 6002: long values are not cut.
    EXPECT_EQ(FormatSql("'%s'", {longText}).size(), 6002);
}

TEST(SqlFormat, RefusesMismatchesAndDangerousConversions)
{
    // Each format is given the single number 1, so "%s" fails on the type and "%d %d" on the
    // count.
    const char* bad[] = {"%n", "%s", "%d %d", "%q", "trailing %"};
    for (const char* f : bad)
        EXPECT_THROW(FormatSql(f, {1}), CDbError) << f;
    EXPECT_THROW(FormatSql("%d", {QString("1")}), CDbError);
    EXPECT_THROW(FormatSql("no args", {1}), CDbError);
    // The explicit length of 4 keeps the NUL and the letter after it in the string.
    EXPECT_THROW(FormatSql("'%s'", {QString::fromUtf16(u"ab\u0000c", 4)}), CDbError) << "a NUL never reaches SQL";
}

TEST(JetSql, RewritesTheJetFormsOnly)
{
    struct Case { const char* in; const char* out; };
    // A table name before a column is dropped, but not inside a literal: 'T.Name' stays as it is
    // while T.Name loses its prefix.
    const Case cases[] = {
        {"DELETE QX_TT_DEFAULT_SETTINGS_TB.* FROM QX_TT_DEFAULT_SETTINGS_TB ", "DELETE FROM QX_TT_DEFAULT_SETTINGS_TB "},
        {"UPDATE QX_TT_XTITLE_TB SET QX_TT_XTITLE_TB.Width = 5 WHERE (((QX_TT_XTITLE_TB.TimeTableViewID)=3))",
         "UPDATE QX_TT_XTITLE_TB SET Width = 5 WHERE (((TimeTableViewID)=3))"},
        {"UPDATE T SET T.Name = 'T.Name' WHERE T.ID=1", "UPDATE T SET Name = 'T.Name' WHERE ID=1"},
        {"select * from QX_TT_SLOT_TB", "select * from QX_TT_SLOT_TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JetSql::Translate(c.in), c.out) << c.in;
}
