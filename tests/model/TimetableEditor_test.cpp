#include "model/TimetableEditor.h"
#include "model/TimetableStore.h"
#include "StoreWorld.h"

namespace {

class TimetableEditorTest : public StoreWorld {
protected:
    void SetUp() override
    {
        StoreWorld::SetUp();
        db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, TutorID, RoomID, ClassID) values "
                "(4, 'Class', '1A', 1, 1, 13), (9, 'Tutor', 'Smith', 31, 1, 1)");
    }
    // Every change told, in order.
    void Follow()
    {
        editor.AddListener([this](const SlotChanges& c) { told.append(c); });
    }
    CTimetableStore timetables{connection};
    CTimetableEditor editor;
    QList<SlotChanges> told;
};

TEST_F(TimetableEditorTest, TheGuardRefusesAReportSilentlyAndAGoneTimetableWithItsText)
{
    struct Case {
        const char* name;
        TimetableRef ref;
        bool report;
        bool writable;
        int id;
        QString refusal;
    };
    const QString gone = QStringLiteral("Invalid TimeTable...Cannot be Updated");
    const Case cases[] = {
        {"class with its row", {0, TimetableKind::Class, 13, "1A"}, false, true, 4, {}},
        {"tutor with its row", {0, TimetableKind::Tutor, 31, "Smith"}, false, true, 9, {}},
        {"owner whose row is gone", {0, TimetableKind::Class, 14, "1B"}, false, false, 0, gone},
        {"an ID of another kind's owner", {0, TimetableKind::Room, 31, "Smith"}, false, false, 0, gone},
        {"report window", {0, TimetableKind::Class, 13, "1A"}, true, false, 0, {}},
    };
    for (const Case& c : cases) {
        const WriteGuard guard = CTimetableEditor::Check(timetables, c.ref, c.report);
        EXPECT_EQ(guard.IsWritable(), c.writable) << c.name;
        EXPECT_EQ(guard.timetableId, c.id) << c.name;
        EXPECT_EQ(guard.Refusal(), c.refusal) << c.name;
    }
    db.Exec("delete from QX_TT_TIMETABLEVIEW_TB where ID = 4");
    EXPECT_EQ(CTimetableEditor::Check(timetables, {4, TimetableKind::Class, 13, "1A"}, false).Refusal(), gone)
        << "the row is looked up again, not taken from the ref";
}

TEST_F(TimetableEditorTest, NestedWritesTellTheirChangesOnceWhenTheOutermostEnds)
{
    Follow();
    {
        CEditorWrite outer(editor);
        editor.Changed({"Monday", "09:00"}, 4);
        {
            CEditorWrite inner(editor);
            editor.Changed({"Monday", "10:00"}, 9);
            editor.Changed({"Monday", "09:00"}, 4);
        }
        EXPECT_TRUE(told.isEmpty()) << "an inner write's end tells nothing";
        EXPECT_FALSE(editor.Flush()) << "nor does a flush while a write runs";
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].times, (QSet<SlotTime>{{"Monday", "09:00"}, {"Monday", "10:00"}}));
    EXPECT_EQ(told[0].timetables, (QSet<int>{4, 9}));
    EXPECT_FALSE(told[0].everyTime);
    EXPECT_TRUE(editor.Pending().IsEmpty()) << "what was told is not told again";
}

TEST_F(TimetableEditorTest, AWriteThatChangedNothingTellsNothingAndEveryTimeIsTold)
{
    Follow();
    { CEditorWrite write(editor); }
    EXPECT_TRUE(told.isEmpty());

    {
        CEditorWrite write(editor);
        editor.ChangedEverywhere(9);
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].everyTime);

    // A writer outside any write is told on the next flush.
    editor.Changed({"Friday", "14:00"});
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(editor.Flush());
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].timetables.isEmpty()) << "a writer without a timetable names none";
}

TEST_F(TimetableEditorTest, ARemovedListenerIsToldNoMore)
{
    int calls = 0;
    const int key = editor.AddListener([&calls](const SlotChanges&) { ++calls; });
    editor.Changed({"Monday", "09:00"});
    editor.Flush();
    editor.RemoveListener(key);
    editor.Changed({"Monday", "10:00"});
    editor.Flush();
    EXPECT_EQ(calls, 1);
}

}  // namespace
