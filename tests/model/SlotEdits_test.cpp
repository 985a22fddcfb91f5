/*
 * Checks the edits that windows make to whole cells: marking, setting and removing lunch, erasing,
 * deleting a timetable and the order of a paste. Each edit writes slot rows through the store and
 * notes the touched times in the editor, which later passes them to its listeners. The tests
 * therefore look at both the rows left behind and the times reported. A lesson is one row shared
 * by its class, tutor and room, so an edit from a tutor's or room's window must take out only that
 * owner. ID 1 is the placeholder put in the emptied column.
 */
#include "model/SlotEdits.h"
#include "StoreWorld.h"

namespace {

// A write in one window over some cells, and the rows it leaves.
struct CellsCase {
    const char* name;
    TimetableRef ref;
    QList<SlotTime> cells;
    const char* rows;
};

// Class 1A (7), tutor Smith (8), room R1 (9). At Monday 09:00 their lesson (subject 6);
// at Monday 10:00 Smith teaches class 1B (17) in room R2 (19).
class SlotEditsTest : public StoreWorld {
protected:
    void SetUp() override
    {
        StoreWorld::SetUp();
        Reset();
        db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, TutorID, RoomID, ClassID) values "
                "(3, 'Tutor', 'Smith', 8, 1, 1)");
        // Timetable 4 gets titles but no row of its own; they are there to show that deleting
        // timetable 3 leaves another timetable's titles alone.
        db.Exec("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime) values (3, '09:00'), (4, '09:00')");
        db.Exec("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (3, 'Monday'), (4, 'Monday')");
        // Keeps each notification, so a test can count how often listeners were told as well as
        // what they were told.
        editor.AddListener([this](const SlotChanges& c) { told.append(c); });
    }
    // Only the two lessons.
    void Reset()
    {
        // Only slot rows and received notifications are reset. Timetables, titles and whatever the
        // editor still has pending carry over.
        db.Exec("delete from QX_TT_SLOT_TB");
        db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
                "values (6, 7, 8, 9, '09:00', 'Monday', 45, 5), (6, 17, 8, 19, '10:00', 'Monday', 45, 5)");
        told.clear();
    }
    // The rows as "subject class tutor room day period special", sorted.
    std::string Rows() const
    {
        // The rows sort as text, so "6 17 ..." comes before "6 7 ...". Expected strings must
        // follow that order and not the numeric one.
        return db.Scalar("SELECT group_concat(r, '|') FROM (SELECT SubjectID || ' ' || ClassID || ' ' || TutorID "
                         "|| ' ' || RoomID || ' ' || DOW || ' ' || StartTime || ' ' || SpecialID AS r FROM "
                         "QX_TT_SLOT_TB ORDER BY 1)")
            .toString()
            .toStdString();
    }
    static std::string Outcomes(const QList<SlotEdits::CellResult>& results)
    {
        QStringList names;
        for (const SlotEdits::CellResult& r : results) {
            // The outcome's numeric value is the index, so these words must stay in the order of
            // the enumerators; a new outcome needs a word at the same position.
            static const char* const kNames[] = {"written", "left", "kept", "no owner", "no time", "failed"};
            names << QLatin1String(kNames[static_cast<int>(r.outcome)]);
        }
        return names.join(',').toStdString();
    }

    SlotStore store{connection};
    CTimetableEditor editor;
    QList<SlotChanges> told;
    const TimetableRef classWindow{4, TimetableKind::Class, 7, "1A"};
    const TimetableRef tutorWindow{3, TimetableKind::Tutor, 8, "Smith"};
    const TimetableRef roomWindow{5, TimetableKind::Room, 9, "R1"};
    const SlotTime nine{"Monday", "09:00"};
    const SlotTime ten{"Monday", "10:00"};
    const SlotTime eleven{"Monday", "11:00"};
};

TEST_F(SlotEditsTest, AMarkTakesOnlyTheWindowsOwnerOutOfAnotherTimetablesLesson)
{
    // From the class window the lesson row itself turns into the mark, and its subject, tutor and
    // room fall back to 1. From the tutor window the lesson 6 7 8 9 becomes 6 7 1 9 and a separate
    // row 1 1 8 1 carries the mark. Smith's 10:00 lesson must stay untouched throughout.
    const CellsCase cases[] = {
        {"class window: its own lesson becomes the mark", classWindow, {nine},
         "1 7 1 1 Monday 09:00 2|6 17 8 19 Monday 10:00 5"},
        {"tutor window: the class and room keep the lesson", tutorWindow, {nine},
         "1 1 8 1 Monday 09:00 2|6 17 8 19 Monday 10:00 5|6 7 1 9 Monday 09:00 5"},
        {"room window: the class and tutor keep the lesson", roomWindow, {nine},
         "1 1 1 9 Monday 09:00 2|6 17 8 19 Monday 10:00 5|6 7 8 1 Monday 09:00 5"},
        {"a free time gets a row of its own", classWindow, {eleven},
         "1 7 1 1 Monday 11:00 2|6 17 8 19 Monday 10:00 5|6 7 8 9 Monday 09:00 5"},
    };
    for (const CellsCase& c : cases) {
        Reset();
        const QList<SlotEdits::CellResult> results = SlotEdits::MarkCells(store, editor, c.ref, c.cells, 2);
        EXPECT_EQ(Outcomes(results), "written") << c.name;
        EXPECT_EQ(Rows(), c.rows) << c.name;
    }
}

TEST_F(SlotEditsTest, AMarkIsRefusedWithoutAnOwnerOrATimeAndAFailedCellLeavesTheOthersWritten)
{
    // Owner ID 1 is the placeholder, so it counts as no owner even though it is a valid row.
    const TimetableRef noOwner{4, TimetableKind::Class, 1, "(none)"};
    EXPECT_EQ(Outcomes(SlotEdits::MarkCells(store, editor, noOwner, {eleven}, 2)), "no owner");
    EXPECT_EQ(Outcomes(SlotEdits::MarkCells(store, editor, classWindow, {{"", "11:00"}, {"Monday", ""}}, 2)),
              "no time,no time");
    // Refused cells must not be noted as changed, or windows would reload for nothing.
    EXPECT_TRUE(editor.Pending().IsEmpty()) << "nothing was written";

    // The database refuses a new row: the free cell fails with the engine's words, the
    // booked cell is still rewritten.
    db.Exec("create trigger refuse before insert on QX_TT_SLOT_TB begin select raise(abort, 'no new rows'); end");
    // The failing cell comes first on purpose: the write to the second shows that the loop goes on
    // after an error. The booked cell succeeds because its row is updated, which the insert
    // trigger does not stop.
    const QList<SlotEdits::CellResult> results = SlotEdits::MarkCells(store, editor, classWindow, {eleven, nine}, 4);
    EXPECT_EQ(Outcomes(results), "failed,written");
    ASSERT_TRUE(results[0].error.has_value());
    EXPECT_TRUE(results[0].error->Description().contains("no new rows")) << results[0].error->Description().toStdString();
    EXPECT_EQ(Rows(), "1 7 1 1 Monday 09:00 4|6 17 8 19 Monday 10:00 5");
    // The failed cell is noted as well, unlike the refused ones above, because a write was
    // attempted there.
    EXPECT_EQ(editor.Pending().times, (QSet<SlotTime>{eleven, nine})) << "the windows look again at both cells";
}

TEST_F(SlotEditsTest, ALunchColumnLeavesBookedCellsAndItsRemovalFreesOnlyLunchCells)
{
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (1, 7, 1, 1, '09:00', 'Tuesday', 45, 2)");
    // The three cells cover a booked lesson, a break and a time with no row. Setting lunch keeps
    // the lesson, turns the break from 2 into 3 and inserts a new row for Wednesday.
    const QList<SlotTime> column{nine, {"Tuesday", "09:00"}, {"Wednesday", "09:00"}};
    EXPECT_EQ(Outcomes(SlotEdits::SetLunchColumn(store, editor, classWindow, column, false)), "kept,written,written");
    EXPECT_EQ(Rows(), "1 7 1 1 Tuesday 09:00 3|1 7 1 1 Wednesday 09:00 3|6 17 8 19 Monday 10:00 5|"
                      "6 7 8 9 Monday 09:00 5");

    // Turns Wednesday's lunch into an unavailable mark, so the removal meets a cell that is
    // neither lunch nor a lesson.
    db.Exec("update QX_TT_SLOT_TB set SpecialID = 4 where DOW = 'Wednesday'");
    // Removal changes special 3 to 1 and keeps the row, so Tuesday is still stored, now as free.
    // The lesson and the unavailable mark report "left".
    EXPECT_EQ(Outcomes(SlotEdits::SetLunchColumn(store, editor, classWindow, column, true)), "left,written,left");
    EXPECT_EQ(Rows(), "1 7 1 1 Tuesday 09:00 1|1 7 1 1 Wednesday 09:00 4|6 17 8 19 Monday 10:00 5|"
                      "6 7 8 9 Monday 09:00 5");
}

TEST_F(SlotEditsTest, AnEraseDeletesTheOwnersRowsAndTakesItOutOfOtherLessons)
{
    // The class window deletes its row, while tutor and room windows just set their own column to
    // 1. Eleven o'clock has no row, and erasing it is no error.
    const CellsCase cases[] = {
        {"class window deletes its lesson", classWindow, {nine, eleven}, "6 17 8 19 Monday 10:00 5"},
        {"tutor window leaves the classes' lessons", tutorWindow, {nine, ten},
         "6 17 1 19 Monday 10:00 5|6 7 1 9 Monday 09:00 5"},
        {"room window at one cell only", roomWindow, {nine}, "6 17 8 19 Monday 10:00 5|6 7 8 1 Monday 09:00 5"},
        {"a cell without titles is no time at all", tutorWindow, {{"", ""}, {"Monday", ""}},
         "6 17 8 19 Monday 10:00 5|6 7 8 9 Monday 09:00 5"},
    };
    for (const CellsCase& c : cases) {
        Reset();
        {
            // The scope groups the whole erase into one write. It has to end before the checks
            // below, since the listener is expected to have been told by then.
            CEditorWrite write(editor);
            SlotEdits::EraseCells(store, editor, c.ref, c.cells);
        }
        EXPECT_EQ(Rows(), c.rows) << c.name;
        // The expected times come from the cells and not from the rows, so eleven o'clock is
        // reported although nothing was stored there. Cells lacking a day or time are left out.
        QSet<SlotTime> times;
        for (const SlotTime& cell : c.cells) {
            if (!cell.first.isEmpty() && !cell.second.isEmpty())
                times.insert(cell);
        }
        // Two erased cells still give one notification, and an erase with no valid cell gives
        // none.
        ASSERT_EQ(told.size(), times.isEmpty() ? 0 : 1) << c.name;
        if (!told.isEmpty())
            EXPECT_EQ(told[0].times, times) << c.name;
    }
}

TEST_F(SlotEditsTest, ADeletedTutorTimetableGoesWholeAndTheClassesKeepTheirLessons)
{
    // A break of Smith's own, with no class or room. It must be deleted with the timetable, while
    // his two lessons stay with the tutor set to 1.
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (1, 1, 8, 1, '11:00', 'Monday', 45, 2)");
    SlotEdits::DeleteTimetable(store, editor, tutorWindow);
    EXPECT_EQ(Rows(), "6 17 1 19 Monday 10:00 5|6 7 1 9 Monday 09:00 5");
    EXPECT_EQ(db.Count("QX_TT_TIMETABLEVIEW_TB"), 0);
    EXPECT_EQ(db.Count("QX_TT_XTITLE_TB"), 1) << "another timetable's titles stay";
    EXPECT_EQ(db.Count("QX_TT_YTITLE_TB"), 1);
    // A deletion can touch any time in the week, so it is noted as a change to every time instead
    // of a list of cells.
    EXPECT_TRUE(editor.Pending().everyTime);
    // Empties what the first deletion noted, so the check at the end speaks for the refused one
    // alone.
    editor.TakePending();

    // A step the database refuses leaves everything as it was.
    db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, TutorID, RoomID, ClassID) values "
            "(6, 'Room', 'R2', 1, 19, 1)");
    // The refusal hits the timetable row, while room 19 also stands in the 10:00 lesson. Finding
    // that lesson unchanged shows that the deletion is all or nothing. Unlike MarkCells, which
    // reports failures per cell, this call throws.
    db.Exec("create trigger refuse before delete on QX_TT_TIMETABLEVIEW_TB begin select raise(abort, 'kept'); end");
    const std::string before = Rows();
    EXPECT_THROW(SlotEdits::DeleteTimetable(store, editor, {6, TimetableKind::Room, 19, "R2"}), CDbError);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(db.Count("QX_TT_TIMETABLEVIEW_TB"), 1);
    EXPECT_TRUE(editor.Pending().IsEmpty()) << "nothing changed";
}

TEST_F(SlotEditsTest, APastedCellIsPlacedLineByLineInTheOrderOfItsTimetablesKind)
{
    using SlotEdits::PasteItem;
    struct Case {
        TimetableKind kind;
        std::array<SlotEdits::PasteStep, 3> steps;
    };
    const Case cases[] = {
        {TimetableKind::Class, {{{1, PasteItem::Tutor}, {2, PasteItem::Subject}, {3, PasteItem::Room}}}},
        {TimetableKind::Tutor, {{{3, PasteItem::Room}, {1, PasteItem::Class}, {2, PasteItem::Subject}}}},
        {TimetableKind::Room, {{{1, PasteItem::Tutor}, {2, PasteItem::Subject}, {3, PasteItem::Class}}}},
    };
    for (const Case& c : cases) {
        const auto steps = SlotEdits::PasteSteps(c.kind);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].line, c.steps[i].line) << TimetableKindText(c.kind).toStdString() << i;
            EXPECT_EQ(steps[i].item, c.steps[i].item) << TimetableKindText(c.kind).toStdString() << i;
        }
    }
}

TEST_F(SlotEditsTest, TheStoreNamesTheMarksAndGivesThePeriodLook)
{
    struct Case { const char* name; std::optional<int> id; };
    // Names match whatever their case, and unknown ones give no ID instead of an error. The last
    // name would match a row if it were pasted into the SQL text, so it must be treated as plain
    // data.
    const Case cases[] = {{"Break", 2}, {"lunch", 3}, {"Unavailable", 4}, {"Recess", std::nullopt},
                          {"Break' OR '1'='1", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(store.SpecialIdOfName(c.name), c.id) << c.name;

    // No condition is needed, since timetable 3 is the only row in this table.
    db.Exec("update QX_TT_TIMETABLEVIEW_TB set PeriodFont = 'Arial', PeriodFontSize = 11, PeriodForeground = 255");
    const PeriodLookRow look = store.PeriodLookOf(3);
    EXPECT_EQ(look.font, "Arial");
    EXPECT_EQ(look.size, 11);
    EXPECT_EQ(look.colour, 255u);
    EXPECT_EQ(store.PeriodLookOfOwner("TutorID", 8)->font, "Arial");
    // Timetable 3 has tutor 8 but class 1, so the same number under the class column finds
    // nothing. A missing owner gives an empty result, whereas a missing timetable ID raises.
    EXPECT_FALSE(store.PeriodLookOfOwner("ClassID", 8).has_value());
    EXPECT_THROW(store.PeriodLookOf(99), CDbError) << "a timetable without a row has no look";
}

}  // namespace
