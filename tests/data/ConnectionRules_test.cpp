// The rules every connection keeps: names compare without case in every alphabet, and
// 16-bit columns refuse what they cannot hold.
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/ConnectionRules.h"
#include "data/DbError.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own temporary database and an open connection to it, so rows written by one
// test are not seen by another.
class ConnectionRulesTest : public ::testing::Test {
protected:
    void SetUp() override { connection.Open(db.ConnectionString(), "admin", ""); }

    int Rows(const QString& statement)
    {
        // The recordset is local, so each call starts with one that is not open, and a query left
        // open does not block the next statement.
        CAdoRecordset rs(connection);
        rs.OpenStatement(statement);
        return static_cast<int>(rs.GetRecordCount());
    }
    void Run(const QString& statement)
    {
        CAdoRecordset rs(connection);
        rs.OpenStatement(statement);
    }

    // Declared before the connection and therefore destroyed after it: the connection is gone by
    // the time the temporary database is cleaned up.
    TempDatabase db;
    CAdoConnection connection;
};

// Reduces a comparison result to -1, 0 or 1, because just its sign matters: 7 gives 1 - 0 = 1 and
// -7 gives 0 - 1 = -1.
int Sign(int value) { return (value > 0) - (value < 0); }

int Compare(const QString& a, const QString& b)
{
    // The comparison takes lengths in UTF-8 bytes, not characters: "É" counts as two. Both arrays
    // are kept in variables because the pointers passed on refer to their storage.
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return Sign(ConnectionRules::CompareFolded(static_cast<int>(x.size()), x.constData(),
                                               static_cast<int>(y.size()), y.constData()));
}

}  // namespace

TEST(ConnectionRulesCompare, FoldsEveryAlphabetAndOrdersLikeTheBuiltInForAscii)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Case is folded but accents are not: "Émile" sorts after "Emile" and is not equal to it.
    // Where one text is the start of the other, as with "ab" and "abc", the shorter comes first.
    const Case cases[] = {
        {"Émile", "émile", 0},
        {"ÉMILE", "émile", 0},
        {"Ωμέγα", "ΩΜΈΓΑ", 0},
        {"Иван", "иван", 0},
        {"Smith", "SMITH", 0},
        {"Smith", "Smyth", -1},
        {"abc", "ab", 1},
        {"Zoe", "adam", 1},   // case never decides the order
        {"Émile", "Emile", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected);
        // Swapping the operands must flip the sign. Sorting and index lookups rely on this
        // symmetry, and an equal pair stays 0 both ways.
        EXPECT_EQ(Compare(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), -c.expected);
    }
}

TEST_F(ConnectionRulesTest, LookUpsByNameIgnoreCaseInEveryAlphabet)
{
    Run(QString::fromUtf8("Insert into QX_TT_TUTOR_TB (Name) values ('Émile Ångström')"));
    Run(QString::fromUtf8("Insert into QX_TT_ROOM_TB (Name) values ('Аудитория')"));
    EXPECT_EQ(Rows(QString::fromUtf8("select * from QX_TT_TUTOR_TB where Name='émile ångström'")), 1);
    EXPECT_EQ(Rows(QString::fromUtf8("select * from QX_TT_TUTOR_TB where Name='ÉMILE ÅNGSTRÖM'")), 1);
    EXPECT_EQ(Rows(QString::fromUtf8("select * from QX_TT_ROOM_TB where Name='аудитория'")), 1);
    // The same name without its accents is a different name, so nothing is found.
    EXPECT_EQ(Rows(QString::fromUtf8("select * from QX_TT_TUTOR_TB where Name='Emile Angstrom'")), 0);
    // A rename by the old name reaches the row whatever the case it is written in.
    Run(QString::fromUtf8("Update QX_TT_TUTOR_TB set Name='Émile A.' where Name='émile ångström'"));
    EXPECT_EQ(Rows(QString::fromUtf8("select * from QX_TT_TUTOR_TB where Name='émile a.'")), 1);
    // Sorting by name puts both cases together.
    Run(QString::fromUtf8("Insert into QX_TT_TUTOR_TB (Name) values ('élise')"));
    Run(QString::fromUtf8("Insert into QX_TT_TUTOR_TB (Name) values ('Zed')"));
    CAdoRecordset rs(connection);
    // The tutor table comes with a row whose ID is 1; leaving it out keeps the expected list to
    // the rows added here.
    rs.Open("select Name from QX_TT_TUTOR_TB where ID <> 1 order by Name");
    QStringList names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names << rs.GetString("Name");
    // "Zed" comes first because é has a higher code than z. Between the other two the first
    // letters fold to the same é, so l before m decides, although one is stored in lower case and
    // the other in upper case.
    EXPECT_EQ(names, (QStringList{"Zed", QString::fromUtf8("élise"), QString::fromUtf8("Émile A.")}));
}

TEST_F(ConnectionRulesTest, SixteenBitColumnsRefuseWhatTheyCannotHold)
{
    // Both ends of the signed 16-bit range must still be accepted. These four inserts also supply
    // the rows counted at the end of the test.
    for (const int fits : {32767, -32768, 0, 45}) {
        SCOPED_TRACE(fits);
        EXPECT_NO_THROW(Run(QStringLiteral("Insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) "
                                           "values (4, '08:00', %1)").arg(fits)));
    }
    // The refused values lie beyond both ends of the range and arrive by insert and by update, in
    // several tables, once written as the real number 1e6.
    for (const QString& statement :
         {QStringLiteral("Insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (4, '09:00', 40000)"),
          QStringLiteral("Insert into QX_TT_SLOT_TB (StartTime, DOW, Duration) values ('09:00', 'Mon', -32769)"),
          QStringLiteral("Update QX_TT_XTITLE_TB set Width = 70000 where TimeTableViewID = 4"),
          QStringLiteral("Insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW, Height) values (4, 'Mon', 1e6)"),
          QStringLiteral("Insert into QX_TT_TIMETABLEVIEW_TB (Name, PeriodFontSize) values ('x', 40000)")}) {
        SCOPED_TRACE(statement.toStdString());
        // Caught by hand and not with EXPECT_THROW, because the message has to name the allowed
        // range as well.
        try {
            Run(statement);
            ADD_FAILURE() << "accepted";
        } catch (const CDbError& error) {
            EXPECT_TRUE(error.Description().contains("from -32768 to 32767")) << error.Description().toStdString();
        }
    }
    // Still the four rows that fitted, so the refused inserts left nothing behind.
    EXPECT_EQ(db.Count("QX_TT_XTITLE_TB"), 4);
    // The refused update matched those same four rows, all with view 4, and must not have changed
    // the width of any.
    EXPECT_EQ(db.Count("QX_TT_XTITLE_TB where Duration = 40000 or Width = 70000"), 0);
    EXPECT_EQ(db.Count("QX_TT_TIMETABLEVIEW_TB"), 0);
    // Other columns of the same tables take large numbers as before.
    EXPECT_NO_THROW(Run(QStringLiteral("Update QX_TT_XTITLE_TB set TimeTableViewID = 100000")));
    // The guards live with the connection: the file itself is unchanged.
    EXPECT_EQ(db.Count("sqlite_master where type = 'trigger'"), 0);
}
