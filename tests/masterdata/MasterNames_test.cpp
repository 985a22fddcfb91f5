#include "masterdata/MasterNames.h"

#include "masterdata/MasterDataWorld.h"

using namespace masterdata_test;
using MasterNames::Result;

namespace {

class MasterNamesTest : public MasterDataWorld {
protected:
    QString TimetableName(int id) const
    {
        return db.Scalar(QStringLiteral("select Name from QX_TT_TIMETABLEVIEW_TB where ID=%1").arg(id)).toString();
    }
    // Counts the raw link rows, so it also sees a link to the placeholder, which TaughtSubjects
    // leaves out.
    int TaughtCount(int tutor) const
    {
        return Count(QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%1").arg(tutor));
    }
};

TEST_F(MasterNamesTest, AddingRefusesANameTheTableHoldsAndKeepsApostrophes)
{
    struct Case {
        ItemBarSection kind;
        const char* name;
        Result expected;
    };
    // The order matters, because the cases share one database: "Salle Été" must be added before
    // its lower-case and upper-case forms can be refused as duplicates. "Salle Ete" is then still
    // accepted, since letters with and without accents differ.
    const Case cases[] = {
        {ItemBarSection::Class, "1A", Result::Duplicate},
        {ItemBarSection::Class, "1a", Result::Duplicate},   // names compare without regard to case
        {ItemBarSection::Room, "Lab", Result::Duplicate},
        {ItemBarSection::Subject, "(none)", Result::Duplicate},   // the placeholder's name is taken
        {ItemBarSection::Subject, "Children's Art", Result::Done},
        {ItemBarSection::Room, "  ", Result::Done},   // blanks are a name as typed
        {ItemBarSection::Class, "3C'); delete from QX_TT_CLASS_TB; --", Result::Done},
        // ... in every alphabet, not only A-Z
        {ItemBarSection::Room, "Salle \u00c9t\u00e9", Result::Done},
        {ItemBarSection::Room, "salle \u00e9t\u00e9", Result::Duplicate},
        {ItemBarSection::Room, "SALLE \u00c9T\u00c9", Result::Duplicate},
        {ItemBarSection::Subject, "\u0399\u03c3\u03c4\u03bf\u03c1\u03af\u03b1", Result::Done},
        {ItemBarSection::Subject, "\u0399\u03a3\u03a4\u039f\u03a1\u038a\u0391", Result::Duplicate},
        {ItemBarSection::Room, "Salle Ete", Result::Done},   // accents still count
    };
    for (const Case& c : cases) {
        const QString table = MasterNames::TableOf(c.kind);
        const int before = Count(table);
        EXPECT_EQ(MasterNames::AddName(c.kind, c.name), c.expected) << c.name;
        // Exactly one more row on success and none on refusal. For the name that contains SQL text
        // this also shows that it was stored as a plain name and the other classes are still
        // there.
        EXPECT_EQ(Count(table), before + (c.expected == Result::Done ? 1 : 0)) << c.name;
    }
    // Art is the last subject that SetUp inserts, so a higher ID means that the row added by this
    // test was found.
    EXPECT_GT(MasterNames::FindId(ItemBarSection::Subject, "Children's Art"), art);
    EXPECT_GT(MasterNames::FindId(ItemBarSection::Class, "3C'); delete from QX_TT_CLASS_TB; --"), class2B);
    EXPECT_EQ(MasterNames::FindId(ItemBarSection::Subject, "Drama"), -1);
}

TEST_F(MasterNamesTest, RenamingAClassOrRoomRenamesOnlyItsOwnTimetable)
{
    const int tutorNamedLab = AddTimetable("Tutor", "Lab", "TutorID", jones);
    const int otherClassNamedLab = AddTimetable("Class", "Lab", "ClassID", class2B);
    EXPECT_EQ(MasterNames::RenameName(ItemBarSection::Room, "Lab", "Science Lab").result, Result::Done);
    EXPECT_EQ(MasterNames::FindId(ItemBarSection::Room, "Science Lab"), roomLab);
    EXPECT_EQ(TimetableName(roomTt), "Science Lab");
    EXPECT_EQ(TimetableName(tutorNamedLab), "Lab") << "another kind's timetable keeps its name";
    EXPECT_EQ(TimetableName(otherClassNamedLab), "Lab");

    EXPECT_EQ(MasterNames::RenameName(ItemBarSection::Class, "1A", "1 Alpha").result, Result::Done);
    EXPECT_EQ(TimetableName(classTt), "1 Alpha") << "found by its owner, whatever it was named";

    // A subject's rename leaves a timetable that only shares its name alone.
    AddNamed("QX_TT_SUBJECT_TB", "Form One Studies");
    EXPECT_EQ(MasterNames::RenameName(ItemBarSection::Subject, "Maths", "1 Alpha Maths").result, Result::Done);
    EXPECT_EQ(MasterNames::RenameName(ItemBarSection::Subject, "Art", "Lab").result, Result::Done);
    EXPECT_EQ(TimetableName(tutorNamedLab), "Lab");
}

TEST_F(MasterNamesTest, ANameThatChangesOnlyInLetterCaseIsRenamed)
{
    struct Case {
        ItemBarSection kind;
        const char* oldName;
        const char* newName;
        int id;
    };
    const Case cases[] = {
        {ItemBarSection::Class, "1A", "1a", class1A},
        {ItemBarSection::Room, "Lab", "LAB", roomLab},
        {ItemBarSection::Subject, "Maths", "maths", maths},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MasterNames::RenameName(c.kind, c.oldName, c.newName).result, Result::Done) << c.oldName;
        EXPECT_EQ(MasterNames::NameOf(c.kind, c.id), c.newName);
    }
    EXPECT_EQ(TimetableName(roomTt), "LAB");
}

TEST_F(MasterNamesTest, RenamingRefusesATakenNameOrAMissingOneAndWritesNothing)
{
    struct Case {
        const char* oldName;
        const char* newName;
        Result expected;
    };
    const Case cases[] = {
        {"1A", "2B", Result::Duplicate},
        {"1A", "1A", Result::Duplicate},   // the unchanged name is refused as well
        {"3C", "4D", Result::Missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MasterNames::RenameName(ItemBarSection::Class, c.oldName, c.newName).result, c.expected) << c.oldName;
        EXPECT_EQ(MasterNames::FindId(ItemBarSection::Class, "1A"), class1A);
        EXPECT_EQ(MasterNames::FindId(ItemBarSection::Class, "4D"), -1);
    }
}

TEST_F(MasterNamesTest, ATutorIsAddedWithTheSubjectsFoundByName)
{
    EXPECT_EQ(MasterNames::AddTutor("O'Neil", {"Maths", "Drama", "Art"}), Result::Done);
    const int id = MasterNames::FindId(ItemBarSection::Tutor, "O'Neil");
    ASSERT_GT(id, jones);
    // Drama is not in the subject table, so it is dropped and the tutor is still added with the
    // other two.
    EXPECT_EQ(MasterNames::TaughtSubjects(id), QStringList({"Maths", "Art"}));

    EXPECT_EQ(MasterNames::AddTutor("smith", {"Maths"}), Result::Duplicate);
    // The placeholder, Smith, Jones and O'Neil make four; the refused "smith" adds no row.
    EXPECT_EQ(Count("QX_TT_TUTOR_TB"), 4);
    // Smith keeps both subjects, although the refused call passed Maths alone.
    EXPECT_EQ(TaughtCount(smith), 2);
    EXPECT_EQ(MasterNames::AddTutor(QString::fromUtf8("\u00c9mile"), {}), Result::Done);
    EXPECT_EQ(MasterNames::AddTutor(QString::fromUtf8("\u00e9mile"), {}), Result::Duplicate);
    // The lookup ignores case for accented letters too, and the ID above O'Neil's shows that it is
    // the tutor added last.
    EXPECT_GT(MasterNames::FindId(ItemBarSection::Tutor, QString::fromUtf8("\u00c9MILE")), id);
}

TEST_F(MasterNamesTest, EditingATutorReplacesItsSubjectsAndRenamesItsTimetablesByID)
{
    EXPECT_EQ(MasterNames::EditTutor("Smith", "Smyth", {"Art"}).result, Result::Done);
    EXPECT_EQ(MasterNames::FindId(ItemBarSection::Tutor, "Smyth"), smith);
    EXPECT_EQ(MasterNames::TaughtSubjects(smith), QStringList({"Art"}));
    EXPECT_EQ(TimetableName(tutorTt), "Smyth") << "even though it was named otherwise";
    EXPECT_EQ(TimetableName(classTt), "Form One");

    EXPECT_EQ(MasterNames::EditTutor("Smyth", "Smyth", {}).result, Result::Done) << "the tutor's own name stays free";
    EXPECT_EQ(TaughtCount(smith), 0);
}

TEST_F(MasterNamesTest, EditingATutorRefusesAnotherTutorsNameAndAMissingTutor)
{
    EXPECT_EQ(MasterNames::EditTutor("Smith", "jones", {}).result, Result::Duplicate);
    EXPECT_EQ(MasterNames::EditTutor("Brown", "Green", {}).result, Result::Missing);
    EXPECT_EQ(MasterNames::FindId(ItemBarSection::Tutor, "Smith"), smith);
    EXPECT_EQ(TaughtCount(smith), 2);
}

TEST_F(MasterNamesTest, NamesByIDNeverGiveThePlaceholder)
{
    // Row 1 exists and row 999 does not, yet both give the same empty name, so callers cannot tell
    // the placeholder from a missing row.
    EXPECT_EQ(MasterNames::NameOf(ItemBarSection::Subject, 1), QString());
    EXPECT_EQ(MasterNames::NameOf(ItemBarSection::Subject, 999), QString());
    EXPECT_EQ(MasterNames::NameOf(ItemBarSection::Subject, art), "Art");
    // Links Jones to the placeholder subject on purpose; the list of taught subjects must skip
    // that link and still show Art.
    Teaches(jones, 1);
    EXPECT_EQ(MasterNames::TaughtSubjects(jones), QStringList({"Art"}));
}

}  // namespace
