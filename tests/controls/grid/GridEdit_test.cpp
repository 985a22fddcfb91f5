// In-place editing: opening the editor, its keys, and how an edit ends.
#include "GridTestSupport.h"
#include "controls/grid/GridCellEdit.h"

#include <gtest/gtest.h>

namespace {

class GridEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 4, 4);
        // A three letter text replaces the cell's "c12", so caret positions and removed characters
        // are easy to tell.
        grid.SetItemText(3, 2, QStringLiteral("abc"));
        ShowGrid(grid, 500, 300);
        grid.activateWindow();
        grid.setFocus();
        recorder.Attach(grid);
        // Clearing the flags after the setup means that a modified cell seen in a test was
        // modified by that test's edit.
        grid.SetModified(false);
        grid.SetFocusCell(3, 2);
    }
    // The open editor, if any (closed ones are only hidden until deleted).
    CGridCellEdit* Editor()
    {
        for (CGridCellEdit* edit : grid.viewport()->findChildren<CGridCellEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // All characters go to the one widget given. Since the first key sent to the grid opens an
    // editor, tests send that one to the grid and the rest to Editor(). Letters get their key code
    // by distance from A, so "c" becomes Key_A + 2; other characters go with key code 0 and only
    // their text.
    void Type(QWidget& target, const QString& text)
    {
        for (QChar ch : text)
            Key(target, ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : 0,
                Qt::NoModifier, QString(ch));
    }
    CGridCtrl grid;
    NotifyRecorder recorder;
};

// The first typed character opens the editor and replaces "abc" instead of being added to it.
// Escape drops the edit without an end notification, so the receiver hears of the begin only.
TEST_F(GridEditTest, TypingReplacesTheTextAndEscapePutsItBack)
{
    Type(grid, QStringLiteral("x"));
    CGridCellEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
    EXPECT_TRUE(grid.IsItemEditing(3, 2));
    EXPECT_EQ(recorder.Count(GRID_NOTIFY_BEGINEDIT), 1);
    Key(*edit, Qt::Key_Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("abc"));
    EXPECT_FALSE(grid.GetModified(3, 2));
    EXPECT_EQ(recorder.Count(GRID_NOTIFY_ENDEDIT), 0);
    EXPECT_FALSE(grid.IsItemEditing(3, 2));
}

TEST_F(GridEditTest, EnterTakesTheNewText)
{
    Type(grid, QStringLiteral("x"));
    ASSERT_NE(Editor(), nullptr);
    Type(*Editor(), QStringLiteral("yz"));
    Key(*Editor(), Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("xyz"));
    EXPECT_TRUE(grid.GetModified(3, 2));
    EXPECT_EQ(recorder.Count(GRID_NOTIFY_ENDEDIT), 1);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
}

// In an edit begun by typing, an arrow key stores the text and moves the focus. The editor that
// opens on the next cell has its whole text selected, so further typing would replace it.
TEST_F(GridEditTest, ArrowAfterTypingMovesAndReopensWithTheTextSelected)
{
    Type(grid, QStringLiteral("q"));
    Key(*Editor(), Qt::Key_Down);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("q"));
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 2));
    CGridCellEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Row(), 4);
    EXPECT_EQ(edit->text(), QStringLiteral("c22"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("c22"));
}

// F2 puts the caret behind "abc", at position 3, and keeps the arrows for the caret: Left moves it
// to 2 and the same editor stays open.
TEST_F(GridEditTest, ArrowInAnEditBegunWithF2MovesTheCaret)
{
    Key(grid, Qt::Key_F2);
    CGridCellEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->cursorPosition(), 3);
    Key(*edit, Qt::Key_Left);
    EXPECT_EQ(Editor(), edit);
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
    Key(*edit, Qt::Key_Down, Qt::ControlModifier);   // Ctrl ends it anyway
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 2));
}

TEST_F(GridEditTest, TabEndsAndReopensOnTheNextCell)
{
    Type(grid, QStringLiteral("t"));
    Key(*Editor(), Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("t"));
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 3));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Column(), 3);
}

TEST_F(GridEditTest, AnUnchangedTextIsNotReported)
{
    Key(grid, Qt::Key_F2);
    Key(*Editor(), Qt::Key_Return);
    EXPECT_EQ(recorder.Count(GRID_NOTIFY_ENDEDIT), 0);
    EXPECT_FALSE(grid.GetModified(3, 2));
}

TEST_F(GridEditTest, TheReceiverCanRefuseTheEditOrTheText)
{
    // Refusing at the end lets the editor open and close but keeps the old text. Refusing at the
    // beginning, as the second answer does, means that no editor appears at all.
    recorder.answer = [](const GridNotifyInfo& info) -> long {
        return info.hdr.code == GRID_NOTIFY_ENDEDIT ? -1 : 0;
    };
    Type(grid, QStringLiteral("n"));
    Key(*Editor(), Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("abc"));

    recorder.answer = [](const GridNotifyInfo& info) -> long {
        return info.hdr.code == GRID_NOTIFY_BEGINEDIT ? -1 : 0;
    };
    Type(grid, QStringLiteral("n"));
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(GridEditTest, NoEditorWhenEditingIsOffOrTheCellIsReadOnly)
{
    grid.SetAllowEdit(false);
    Type(grid, QStringLiteral("x"));
    Key(grid, Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr);
    grid.SetAllowEdit(true);
    // The flag is added to the present state so that the cell's other state bits are kept.
    grid.SetItemState(3, 2, grid.GetItemState(3, 2) | GRID_STATE_READONLY);
    Type(grid, QStringLiteral("x"));
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(GridEditTest, ClickOnTheFocusCellsTextOpensTheEditor)
{
    const QPoint inText = CellCentre(grid, 3, 2);
    Click(grid, inText);
    CGridCellEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    // An edit opened by a click treats arrows as one begun with F2 does, leaving them to the
    // caret.
    EXPECT_FALSE(edit->ExitOnArrows());
    QRect cell;
    grid.GetCellRect(3, 2, &cell);
    EXPECT_EQ(edit->geometry(), cell);
}

TEST_F(GridEditTest, BackspaceAsFirstKeyDeletesTheLastCharacter)
{
    // As a first key, Backspace edits the present text instead of replacing it, so "abc" becomes
    // "ab".
    Key(grid, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));
}

TEST_F(GridEditTest, TheEditorGrowsWithItsText)
{
    Key(grid, Qt::Key_F2);
    CGridCellEdit* edit = Editor();
    const int before = edit->width();
    Type(*edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_GT(edit->width(), before);
    // Growth stops at the viewport's right edge, whose last pixel is at width - 1.
    EXPECT_LE(edit->geometry().right(), grid.viewport()->width() - 1);
}

TEST_F(GridEditTest, AnEditorWhoseCellGoesClosesWithoutWriting)
{
    Type(grid, QStringLiteral("w"));
    ASSERT_NE(Editor(), nullptr);
    // The count includes the two header rows, so rows 0 to 2 remain and row 3 is removed while its
    // editor is open.
    grid.SetRowCount(3);   // the edited row goes
    EXPECT_EQ(Editor(), nullptr);
    // Row 3 comes back as a new, empty row. Pending events run before the check, so a late write
    // from the closed editor would show up as "w".
    grid.SetRowCount(6);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetItemText(3, 2), QString());
    EXPECT_FALSE(grid.GetModified(3, 2));
}

// Scrolling ends the edit as Enter does, storing the typed text, unlike the removal of the cell,
// which discards it.
TEST_F(GridEditTest, ScrollingEndsTheEdit)
{
    Type(grid, QStringLiteral("s"));
    grid.OnHScroll(SB_LINERIGHT);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("s"));
}

}  // namespace
