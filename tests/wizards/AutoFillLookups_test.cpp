// The auto-fill's look-ups of offered names: a name matches as the name column compares it
// (without case, in every alphabet), the placeholder and unknown names match nothing, and
// each table is read once for all the names offered.
#include "timetable/TimetableWorld.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/AutoFillLookups.h"

using namespace timetable_test;

namespace {

class AutoFillLookupsTest : public TimetableWorld {
protected:
    // What a look-up of the name in the table itself finds: the first row, by ID.
    static int StoredId(const SlotDimension& dimension, const QString& name)
    {
        CAdoRecordset rs;
        rs.Open("SELECT ID FROM %s WHERE Name = '%s' ORDER BY ID", dimension.table, QuoteSqlString(name));
        const int id = rs.IsEOF() ? -1 : rs.GetInt(QStringLiteral("ID"));
        return id > 1 ? id : -1;
    }
};

TEST_F(AutoFillLookupsTest, NamesMatchAsTheNameColumnComparesThemWithOneReadPerTable)
{
    const int emile = AddNamed("QX_TT_TUTOR_TB", QString::fromUtf8("Émile"));
    const int kelvin = AddNamed("QX_TT_TUTOR_TB", QString::fromUtf8("\u212Aelvin"));   // Kelvin sign
    AddNamed("QX_TT_TUTOR_TB", QStringLiteral("SMITH"));   // a later row of the same name
    struct Case {
        const SlotDimension& dimension;
        QString name;
        int expected;
    };
    const Case cases[] = {
        {SlotDimensions::kTutor, QStringLiteral("Smith"), smith},
        {SlotDimensions::kTutor, QStringLiteral("sMITH"), smith},
        {SlotDimensions::kTutor, QString::fromUtf8("ÉMILE"), emile},
        {SlotDimensions::kTutor, QStringLiteral("kelvin"), kelvin},
        {SlotDimensions::kTutor, QStringLiteral("Smith "), -1},
        {SlotDimensions::kTutor, QStringLiteral("Nobody"), -1},
        {SlotDimensions::kTutor, QStringLiteral("(NONE)"), -1},   // the placeholder row
        {SlotDimensions::kTutor, QString(), -1},
        {SlotDimensions::kRoom, QStringLiteral("r2"), roomR2},
        {SlotDimensions::kSubject, QStringLiteral("MATHS"), maths},
        {SlotDimensions::kSubject, QStringLiteral("Art"), art},
    };
    CAutoFillLookups lookups(app->m_Connection);
    const long long before = CAdoRecordset::StatementCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dimension.table) + ": " + c.name.toStdString());
        EXPECT_EQ(lookups.IdByName(c.dimension, c.name), c.expected);
    }
    EXPECT_EQ(CAdoRecordset::StatementCount() - before, 3);
    for (const Case& c : cases)
        EXPECT_EQ(StoredId(c.dimension, c.name), c.expected) << c.name.toStdString();
}

}  // namespace
