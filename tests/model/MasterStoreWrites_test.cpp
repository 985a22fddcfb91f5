// The master-data writes: add, rename with the owner's own timetable, the tutor's taught
// subjects, the delete cascade and Delete Old Data, each stored whole or not at all.
#include "StoreWorld.h"

#include "data/DbError.h"
#include "model/MasterStore.h"
#include "model/OldDataStore.h"

#include <functional>

namespace {

class MasterStoreWritesTest : public StoreWorld {
protected:
    // Classes 1A (2) and 1B (3), tutors Smith (2, teaching Maths and Art) and Jones (3,
    // Art), room Lab (2), subjects Maths (2) and Art (3); timetables of 1A, Smith, Lab and 1B,
    // each with a period and a day; two lessons and a mark.
    void SetUp() override
    {
        StoreWorld::SetUp();
        Seed();
    }
    // Can be run again at any time: it clears what a test left and stores the same rows with the
    // same IDs, so the expected strings can name IDs outright.
    void Seed() const
    {
        // Row 1 of each master table is the placeholder and stays. Timetables and slots refer to
        // it where they have no class, tutor, room or subject.
        for (const char* table : {"QX_TT_CLASS_TB", "QX_TT_TUTOR_TB", "QX_TT_ROOM_TB", "QX_TT_SUBJECT_TB"})
            db.Exec(QStringLiteral("DELETE FROM %1 WHERE ID <> 1").arg(QLatin1String(table)));
        for (const char* table : {"QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB", "QX_TT_TIMETABLEVIEW_TB", "QX_TT_XTITLE_TB",
                                  "QX_TT_YTITLE_TB", "QX_TT_SLOT_TB"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_CLASS_TB (ID, Name) VALUES (2, '1A'), (3, '1B')"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (2, 'Smith'), (3, 'Jones')"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_ROOM_TB (ID, Name) VALUES (2, 'Lab')"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TB (ID, Name) VALUES (2, 'Maths'), (3, 'Art')"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (2, 2), (2, 3), (3, 3)"));
        // Each timetable names its real owner in one column and the placeholder 1 in the other
        // two.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID, TutorID, RoomID) VALUES "
                               "(1, 'Class', '1A', 2, 1, 1), (2, 'Tutor', 'Smith', 1, 2, 1), "
                               "(3, 'Room', 'Lab', 1, 1, 2), (4, 'Class', '1B', 3, 1, 1)"));
        // Each timetable gets one period and one day. The letters only have to be there; the tests
        // look at which timetable the rows belong to.
        for (const char* table : {"QX_TT_XTITLE_TB (TimeTableViewID, StartTime)", "QX_TT_YTITLE_TB (TimeTableViewID, DOW)"})
            db.Exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'a'), (2, 'b'), (3, 'c'), (4, 'd')").arg(QLatin1String(table)));
        // Smith and Lab have both lessons, class 1A has the first and 1B the second. The third row
        // is 1A's lunch mark, with placeholders for subject, tutor and room.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, SpecialID) "
                               "VALUES (2, 2, 2, 2, '09:00', 'Mon', 5), (3, 3, 2, 2, '10:00', 'Mon', 5), "
                               "(1, 2, 1, 1, '11:00', 'Mon', 3)"));
    }

    // One line of a table's rows, each row its columns joined by ",".
    QString Rows(const char* table, const char* columns) const
    {
        // Each comma in the column list becomes a join with a comma, so "ID,Name" gives lines such
        // as "2,Smith". The inner query sorts by rowid, which keeps the result comparable from one
        // call to the next.
        return db.Scalar(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT %1 AS r FROM %2 ORDER BY rowid)")
                             .arg(QString::fromLatin1(columns).replace(QLatin1Char(','), QStringLiteral("||','||")),
                                  QLatin1String(table)))
            .toString();
    }
    QString Timetables() const { return Rows("QX_TT_TIMETABLEVIEW_TB", "ID,Name"); }
    QString Slots() const { return Rows("QX_TT_SLOT_TB", "SubjectID,ClassID,TutorID,RoomID"); }
    QString Taught() const { return Rows("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB", "TutorID,SubjectID"); }
    // Every row of every table the writes touch: what "the file as it was" means here.
    QString File() const
    {
        // Tests compare this text from before and after a command. A row gained, lost or changed
        // in one of the listed columns makes the two differ.
        QStringList all;
        for (const char* table : {"QX_TT_CLASS_TB", "QX_TT_TUTOR_TB", "QX_TT_ROOM_TB", "QX_TT_SUBJECT_TB"})
            all << Rows(table, "ID,Name");
        all << Taught() << Rows("QX_TT_TIMETABLEVIEW_TB", "ID,Name,ViewBy,ClassID,TutorID,RoomID")
            << Rows("QX_TT_XTITLE_TB", "TimeTableViewID,StartTime") << Rows("QX_TT_YTITLE_TB", "TimeTableViewID,DOW")
            << Slots();
        return all.join(QLatin1Char('\n'));
    }

    MasterStore store{connection};
};

TEST_F(MasterStoreWritesTest, AddRefusesANameAnyRowCarries)
{
    struct Case {
        MasterTable table;
        const char* name;
        MasterWrite result;
    };
    // Names are compared without regard to case, so "1a" meets 1A. The name with a quote, a
    // semicolon and a comment sign would break a statement it was pasted into; it has to be stored
    // as it stands.
    const Case cases[] = {
        {MasterTable::Class, "1a", MasterWrite::Duplicate},   {MasterTable::Room, "LAB", MasterWrite::Duplicate},
        {MasterTable::Subject, "Art", MasterWrite::Duplicate}, {MasterTable::Class, "2C'; --", MasterWrite::Done},
        {MasterTable::Subject, "Drama", MasterWrite::Done},
    };
    for (const Case& c : cases) {
        // The count is taken before each add, as rows added by earlier cases stay. A refused name
        // must leave it unchanged.
        const int rows = store.Rows(c.table).size();
        EXPECT_EQ(store.Add(c.table, QString::fromUtf8(c.name)), c.result) << c.name;
        EXPECT_EQ(store.Rows(c.table).size(), rows + (c.result == MasterWrite::Done ? 1 : 0)) << c.name;
    }
    EXPECT_TRUE(store.IdOf(MasterTable::Class, QStringLiteral("2C'; --")));
}

TEST_F(MasterStoreWritesTest, RenameTakesOnlyTheOwnersOwnTimetableAlongAndTellsWhatChanged)
{
    // The owner field is the kind of timetable that the table's rows can own. It is expected even
    // when the rename is refused, and is empty for subjects, which own none.
    struct Case {
        const char* name;
        MasterTable table;
        const char* oldName;
        const char* newName;
        MasterWrite result;
        std::optional<TimetableKind> owner;
        const char* timetables;
    };
    const char* unchanged = "1,1A|2,Smith|3,Lab|4,1B";
    const Case cases[] = {
        {"a class", MasterTable::Class, "1A", "1 Alpha", MasterWrite::Done, TimetableKind::Class, "1,1 Alpha|2,Smith|3,Lab|4,1B"},
        {"a room", MasterTable::Room, "Lab", "Annex", MasterWrite::Done, TimetableKind::Room, "1,1A|2,Smith|3,Annex|4,1B"},
        {"a tutor, by case alone", MasterTable::Tutor, "Smith", "SMITH", MasterWrite::Done, TimetableKind::Tutor,
         "1,1A|2,SMITH|3,Lab|4,1B"},
        {"a subject named like a room", MasterTable::Subject, "Maths", "Lab", MasterWrite::Done, std::nullopt, unchanged},
        {"to another row's name", MasterTable::Class, "1A", "1b", MasterWrite::Duplicate, TimetableKind::Class, unchanged},
        {"to the same name", MasterTable::Room, "Lab", "Lab", MasterWrite::Duplicate, TimetableKind::Room, unchanged},
        {"a missing row", MasterTable::Class, "4D", "4E", MasterWrite::Missing, TimetableKind::Class, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up first, since after the rename the old name no longer finds the row.
        const std::optional<int> id = store.IdOf(c.table, QString::fromUtf8(c.oldName));
        const QString before = File();
        const MasterRename rename = store.Rename(c.table, QString::fromUtf8(c.oldName), QString::fromUtf8(c.newName));
        EXPECT_EQ(rename.result, c.result);
        // A missing row is reported as ID -1; a duplicate still gives the ID of the row that was
        // to be renamed.
        EXPECT_EQ(rename.id, id.value_or(-1));
        EXPECT_EQ(rename.newName, QString::fromUtf8(c.newName));
        EXPECT_EQ(rename.owner, c.owner);
        // A new name that differs by case only is stored, as Smith to SMITH shows, though the very
        // same name counts as a duplicate. The subject that becomes "Lab" must leave the room's
        // timetable of that name alone.
        EXPECT_EQ(Timetables(), QString::fromUtf8(c.timetables));
        if (c.result == MasterWrite::Done) {
            EXPECT_EQ(store.NameOf(c.table, *id), QString::fromUtf8(c.newName));
            // Renaming back restores the seed for the next case. It is a check too: if timetables
            // followed a subject by name, turning the subject "Lab" back into "Maths" would rename
            // the room's timetable, and the comparison below would show it.
            store.Rename(c.table, QString::fromUtf8(c.newName), QString::fromUtf8(c.oldName));
        }
        EXPECT_EQ(File(), before) << "refused, or renamed back";
    }
}

TEST_F(MasterStoreWritesTest, TutorsAreAddedAndEditedWithTheSubjectsTheyTeach)
{
    // Drama isn't a stored subject. The tutor is still added, with links to the two that are.
    EXPECT_EQ(store.AddTutor(QStringLiteral("O'Neil"), {"Art", "Drama", "Maths"}), MasterWrite::Done);
    const int oneil = store.IdOf(MasterTable::Tutor, QStringLiteral("O'Neil")).value_or(-1);
    EXPECT_EQ(store.TaughtSubjectNames(oneil), QStringList({"Art", "Maths"})) << "an unknown subject is left out";

    // The given list replaces the old one: Smith taught Maths and Art and keeps Art alone. The
    // name, the links and the tutor's timetable change in the same call.
    const MasterRename edit = store.EditTutor(QStringLiteral("Smith"), QStringLiteral("Smyth"), {"Art"});
    EXPECT_EQ(edit.result, MasterWrite::Done);
    EXPECT_EQ(edit.id, 2);
    EXPECT_EQ(edit.owner, TimetableKind::Tutor);
    EXPECT_EQ(store.TaughtSubjectNames(2), QStringList({"Art"}));
    EXPECT_EQ(store.TaughtSubjectNames(3), QStringList({"Art"})) << "another tutor keeps its subjects";
    EXPECT_EQ(Timetables(), "1,1A|2,Smyth|3,Lab|4,1B");

    const QString before = File();
    // The new name matches Jones without regard to case, so neither a tutor nor a link to Maths
    // may be written.
    EXPECT_EQ(store.AddTutor(QStringLiteral("jones"), {"Maths"}), MasterWrite::Duplicate);
    // The tutor is called Smyth since the edit above. The empty list would clear the subjects if
    // the refusal came after the links were replaced.
    EXPECT_EQ(store.EditTutor(QStringLiteral("Smyth"), QStringLiteral("JONES"), {}).result, MasterWrite::Duplicate);
    EXPECT_EQ(store.EditTutor(QStringLiteral("Brown"), QStringLiteral("Green"), {}).result, MasterWrite::Missing);
    EXPECT_EQ(File(), before);
}

TEST_F(MasterStoreWritesTest, LessonCountsTellTheBookingsNotTheMarks)
{
    struct Case {
        MasterTable table;
        int id;
        int subjectId;
        int lessons;
    };
    // Subject 0 counts lessons of every subject. Smith has two lessons, but only one in subject 3.
    // Class 2 has two slot rows and counts one, because the other is its lunch mark.
    const Case cases[] = {
        {MasterTable::Tutor, 2, 0, 2}, {MasterTable::Tutor, 2, 3, 1}, {MasterTable::Class, 2, 0, 1},
        {MasterTable::Room, 2, 0, 2},  {MasterTable::Subject, 3, 0, 1}, {MasterTable::Tutor, 3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.LessonCount(c.table, c.id, c.subjectId), c.lessons) << c.id << " " << c.subjectId;

    using Kept = QList<QPair<QString, int>>;
    // The list holds the subjects still ticked. What comes back is each other subject the tutor
    // has lessons in, with their number: Maths is ticked, so Art remains with 1.
    EXPECT_EQ(store.UntickedBookedSubjects(2, {"Maths"}), Kept({{"Art", 1}}));
    // With nothing ticked both come back, Maths before Art, which is the order of their IDs and
    // not of their names.
    EXPECT_EQ(store.UntickedBookedSubjects(2, {}), Kept({{"Maths", 1}, {"Art", 1}}));
    // Jones teaches Art, but the one Art lesson is Smith's, so nothing of Jones's is booked.
    EXPECT_EQ(store.UntickedBookedSubjects(3, {}), Kept()) << "a subject without lessons is left out";
    EXPECT_EQ(store.FirstOwnedTimetable(MasterTable::Class, 3), 4);
    EXPECT_EQ(store.FirstOwnedTimetable(MasterTable::Tutor, 3), std::nullopt);
}

TEST_F(MasterStoreWritesTest, DeleteRunsTheCascadeOfItsTable)
{
    // The timetable field is the ID that Delete returns: the timetable that went with its owner,
    // or none when the row had none or was kept.
    struct Case {
        MasterTable table;
        int id;
        std::optional<int> timetable;
        const char* timetables;
        const char* periods;
        const char* bookings;
        const char* taught;
    };
    const Case cases[] = {
        {MasterTable::Class, 2, 1, "2,Smith|3,Lab|4,1B", "2|3|4", "3,3,2,2", "2,2|2,3|3,3"},
        {MasterTable::Room, 2, 3, "1,1A|2,Smith|4,1B", "1|2|4", "2,2,2,1|3,3,2,1|1,2,1,1", "2,2|2,3|3,3"},
        {MasterTable::Tutor, 2, 2, "1,1A|3,Lab|4,1B", "1|3|4", "2,2,1,2|3,3,1,2|1,2,1,1", "3,3"},
        {MasterTable::Subject, 3, std::nullopt, "1,1A|2,Smith|3,Lab|4,1B", "1|2|3|4", "2,2,2,2|1,3,2,2|1,2,1,1", "2,2"},
        {MasterTable::Class, 1, std::nullopt, "1,1A|2,Smith|3,Lab|4,1B", "1|2|3|4", "2,2,2,2|3,3,2,2|1,2,1,1",
         "2,2|2,3|3,3"},
    };
    // A class takes its slot rows with it, the lunch mark included, so of three rows only 1B's is
    // left. For a room, tutor or subject the rows stay and that column falls back to 1: without
    // the room, "2,2,2,2" becomes "2,2,2,1". The last case shows that row 1 can't be deleted and
    // that nothing else changes either.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.table) << " " << c.id);
        // Each delete removes rows that later cases count on, so the data is stored anew every
        // time.
        Seed();
        EXPECT_EQ(store.Delete(c.table, c.id), c.timetable);
        EXPECT_EQ(Timetables(), c.timetables);
        // The seed gives every timetable one period and one day, so one expected string serves
        // both tables.
        EXPECT_EQ(Rows("QX_TT_XTITLE_TB", "TimeTableViewID"), c.periods);
        EXPECT_EQ(Rows("QX_TT_YTITLE_TB", "TimeTableViewID"), c.periods);
        EXPECT_EQ(Slots(), c.bookings);
        EXPECT_EQ(Taught(), c.taught);
        // The row must be gone in every case but the placeholder's.
        EXPECT_EQ(store.NameOf(c.table, c.id).has_value(), c.id == 1);
    }
}

// One write to be made to fail: the trigger fires before this kind of statement on this table.
struct Fault {
    const char* event;   // "update", "delete" or "insert"
    const char* table;
};
// The command gets the connection as well as the store, because the deletion of old data runs
// through a store of its own built on it. The faults list the writes at which the command is made
// to fail.
struct Command {
    const char* name;
    std::function<void(const MasterStore&, CAdoConnection&)> run;
    QList<Fault> faults;
};

// Each command fails whole at each of its writes (a trigger that raises): the store raises
// and the file is as before; then, without a fault, it is stored, so the faults hit real writes.
TEST_F(MasterStoreWritesTest, AFailingStatementLeavesTheFileAsBeforeTheCommand)
{
    // The three deletes that go with an owned timetable, shared by the class and tutor cases.
    const QList<Fault> ownedTimetable{
        {"delete", "QX_TT_XTITLE_TB"}, {"delete", "QX_TT_YTITLE_TB"}, {"delete", "QX_TT_TIMETABLEVIEW_TB"}};
    // ID 2 exists in every master table of the seed, so one function serves all the deletes.
    const auto remove = [](MasterTable table) {
        return [table](const MasterStore& s, CAdoConnection&) { s.Delete(table, 2); };
    };
    // A trigger fires per row, so a fault only strikes if the command really touches a row in that
    // table. The seed provides one for each: Smith has taught subjects, a timetable and lessons,
    // for example.
    const QList<Command> commands{
        {"rename a class", [](const MasterStore& s, CAdoConnection&) { s.Rename(MasterTable::Class, "1A", "1C"); },
         {{"update", "QX_TT_CLASS_TB"}, {"update", "QX_TT_TIMETABLEVIEW_TB"}}},
        {"edit a tutor", [](const MasterStore& s, CAdoConnection&) { s.EditTutor("Smith", "Smyth", {"Maths"}); },
         {{"update", "QX_TT_TUTOR_TB"}, {"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"},
          {"update", "QX_TT_TIMETABLEVIEW_TB"}, {"insert", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}}},
        {"add a tutor", [](const MasterStore& s, CAdoConnection&) { s.AddTutor("Ms New", {"Art"}); },
         {{"insert", "QX_TT_TUTOR_TB"}, {"insert", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}}},
        {"delete a class", remove(MasterTable::Class),
         ownedTimetable + QList<Fault>{{"delete", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_CLASS_TB"}}},
        {"delete a tutor", remove(MasterTable::Tutor),
         QList<Fault>{{"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}} + ownedTimetable
             + QList<Fault>{{"update", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_TUTOR_TB"}}},
        {"delete a subject", remove(MasterTable::Subject),
         {{"delete", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"}, {"update", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_SUBJECT_TB"}}},
        {"delete old data", [](const MasterStore&, CAdoConnection& c) { COldDataStore(c).DeleteAllTimetables(); },
         {{"delete", "QX_TT_SLOT_TB"}, {"delete", "QX_TT_YTITLE_TB"}, {"delete", "QX_TT_XTITLE_TB"},
          {"delete", "QX_TT_TIMETABLEVIEW_TB"}}},
    };
    for (const Command& c : commands) {
        // Seeding once per command is enough, because each failed run has to leave the file as it
        // was for the next fault.
        Seed();
        const QString before = File();
        for (const Fault& f : c.faults) {
            SCOPED_TRACE(testing::Message() << c.name << ", failing " << f.event << " on " << f.table);
            // In SQLite, raise(abort) undoes the failing statement alone and leaves an open
            // transaction standing. Writes made earlier in the command disappear only if the store
            // itself rolls them back. For the tutor edit that fails at the final insert, the new
            // name and the deleted links must both be undone.
            db.Exec(QStringLiteral("create trigger fault before %1 on %2 begin select raise(abort, 'fault'); end")
                        .arg(QLatin1String(f.event), QLatin1String(f.table)));
            EXPECT_THROW(c.run(store, connection), CDbError);
            // Dropped before the comparison and the next round, since the following fault creates
            // a trigger of the same name.
            db.Exec(QStringLiteral("drop trigger fault"));
            EXPECT_EQ(File(), before);
        }
        c.run(store, connection);
        EXPECT_NE(File(), before) << c.name;
    }
}

TEST_F(MasterStoreWritesTest, DeleteOldDataKeepsTheMasterData)
{
    // Class and tutor names are taken down before the deletion, so the check below doesn't depend
    // on how the lists are ordered.
    const QString masters = store.Names(MasterTable::Class).join(',') + store.Names(MasterTable::Tutor).join(',');
    COldDataStore(connection).DeleteAllTimetables();
    for (const char* table : {"QX_TT_SLOT_TB", "QX_TT_XTITLE_TB", "QX_TT_YTITLE_TB", "QX_TT_TIMETABLEVIEW_TB"})
        EXPECT_EQ(db.Count(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(store.Names(MasterTable::Class).join(',') + store.Names(MasterTable::Tutor).join(','), masters);
    // The links between tutors and subjects count as master data, so they outlive the timetables.
    EXPECT_EQ(Taught(), "2,2|2,3|3,3");
}

}  // namespace
