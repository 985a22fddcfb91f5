/*
 * Tests a list control with full-row selection, its own focus handling and label editing, using
 * synthetic events and painted pixels. Items are addressed by row index and columns by their
 * logical index, while widths can also be asked by display order. Much depends on where the focus
 * is, so the fixture gives it to a second widget and the tests move it on purpose. Clicks and keys
 * reach the owner as ListNotify codes, and double clicks and finished label edits through signals
 * of their own.
 */
#include "controls/widgets/ListCtrlEx.h"
#include "WidgetEvents.h"

#include <QHeaderView>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace WidgetEvents;

namespace {
// The Open dialog's list: a name column and a kind column, narrower than the control.
class ListCtrlExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(420, 220);
        list = new CListCtrlEx(&window);
        list->setGeometry(0, 0, 400, 200);
        // The columns are 150 and 90 wide and end at x = 240 in a list of 400, which leaves an
        // empty stretch on the right for the tests of full rows and missed clicks.
        list->InsertColumn(0, "Time Table", Qt::AlignLeft, 150);
        list->InsertColumn(1, "Description", Qt::AlignLeft, 90);
        const char* names[] = {"Time Table For Class 1A", "Time Table For Tutor Ann", "Time Table For Room 7"};
        const char* kinds[] = {"Class", "Tutor", "Room"};
        for (int i = 0; i < 3; ++i) {
            list->InsertItem(i, names[i]);
            list->SetItemText(i, 1, kinds[i]);
            // The data values 10, 11 and 12 differ from the row indexes, so a mix-up between the
            // two shows.
            list->SetItemData(i, 10 + i);
        }
        other = new QLineEdit(&window);
        other->setGeometry(0, 200, 100, 20);
        other->setFocus();   // the list starts without the focus
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        // Connected last, so notices sent while the list is being filled are not recorded.
        QObject::connect(list, &CListCtrlEx::ListNotify, [this](int code) { notices << code; });
    }
    // Gives a point in viewport coordinates, 20 pixels into the column and halfway down the row.
    // The column position is asked from the header, so it stays right after columns have been
    // moved.
    QPoint Cell(int item, int column) const
    {
        const QRect row = list->visualItemRect(list->topLevelItem(item));
        return QPoint(list->header()->sectionViewportPosition(column) + 20, row.center().y());
    }
    QImage Viewport() { return Paint(list->viewport()); }
    QColor Highlight() const { return list->palette().color(QPalette::Highlight); }
    QColor Base() const { return list->palette().color(QPalette::Base); }

    QWidget window;
    CListCtrlEx* list = nullptr;
    QLineEdit* other = nullptr;
    QList<int> notices;
};
}  // namespace

TEST_F(ListCtrlExTest, ItemsKeepTheirTextsAndData)
{
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(1, 0), QString("Time Table For Tutor Ann"));
    EXPECT_EQ(list->GetItemText(2, 1), QString("Room"));
    EXPECT_EQ(list->GetItemData(2), 12);
    EXPECT_EQ(list->GetFirstSelectedItem(), -1);
    // There are three items and two columns, so item 5 and column 2 do not exist. The setter
    // reports that with false, and the getter returns a null string.
    EXPECT_FALSE(list->SetItemText(5, 0, "x"));
    EXPECT_FALSE(list->SetItemText(0, 2, "x")) << "no such column";
    EXPECT_EQ(list->GetItemText(7, 0), QString());
    list->DeleteItem(0);
    // Deleting item 0 moves the others up, and their data goes with them: the former item 1, with
    // 11, is now item 0.
    EXPECT_EQ(list->GetItemData(0), 11);
    list->DeleteAllItems();
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ListCtrlExTest, SelectedRowIsHighlightedAcrossColumnsToTheEdgeWithoutFocus)
{
    other->setFocus();
    list->SetItemSelected(1, true);
    ASSERT_FALSE(list->hasFocus());
    const QImage image = Viewport();
    const int y1 = Cell(1, 0).y();
    const int y0 = Cell(0, 0).y();
    // The first column ends at 150 and the second at 240, so 2 is in the first, 160 and 235 are in
    // the second, and 300 and 390 are beyond both.
    for (int x : {2, 160, 235, 300, 390})   // first column, second column, beyond the columns
        EXPECT_EQ(PixelAt(image, QPoint(x, y1 + 2)), Highlight()) << "x=" << x;
    EXPECT_EQ(PixelAt(image, QPoint(300, y0)), Base()) << "an unselected row stays plain";
    // The area covers the second column, from x = 150 for 90 pixels, in a band of 12 around the
    // row's centre. The text must be painted over the highlight and not hidden by it.
    EXPECT_GT(CountPixels(image, list->palette().color(QPalette::HighlightedText),
                          QRect(150, y1 - 6, 90, 12)), 3) << "the second column's text is drawn";

    // The selection itself stays; just its drawing depends on the focus from here on.
    list->SetShowSelectionAlways(false);
    EXPECT_EQ(PixelAt(Viewport(), QPoint(300, y1 + 2)), Base())
        << "without the always-show style an unfocused list shows no selection";
}

TEST_F(ListCtrlExTest, GainingFocusSelectsTheFirstItemWhenNoneIs)
{
    other->setFocus();
    // Nothing is selected at this point, so gaining the focus selects item 0 and also makes it the
    // focused item.
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->GetSelectedItems(), QList<int>{0});
    EXPECT_EQ(list->GetFocusedItem(), 0);

    other->setFocus();
    // The selection is moved to item 2 while the list is without focus, so the next focus change
    // finds one and must not fall back to item 0.
    list->SetItemSelected(0, false);
    list->SetItemSelected(2, true);
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->GetSelectedItems(), QList<int>{2}) << "an existing selection is kept";
    EXPECT_EQ(list->GetFocusedItem(), 2);

    other->setFocus();
    // With no items there is nothing to select, and gaining the focus must cope with that.
    list->DeleteAllItems();
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->GetFirstSelectedItem(), -1);
}

TEST_F(ListCtrlExTest, KeysAndClicksAreToldToTheOwner)
{
    // Gaining the focus selects item 0, so the Down key below lands on item 1.
    list->setFocus(Qt::TabFocusReason);
    Key(list, Qt::Key_Down);
    EXPECT_EQ(list->GetFirstSelectedItem(), 1);
    Click(list->viewport(), Cell(2, 1));
    EXPECT_EQ(list->GetFirstSelectedItem(), 2);
    // One notice comes from the key and one from the click; gaining the focus sent none.
    EXPECT_EQ(notices, (QList<int>{0x1000, 0x1000}));

    QList<int> opened;
    QObject::connect(list, &CListCtrlEx::ItemDoubleClicked, [&](int item) { opened << item; });
    Mouse(list->viewport(), QEvent::MouseButtonPress, Cell(1, 0));
    Mouse(list->viewport(), QEvent::MouseButtonRelease, Cell(1, 0));
    Mouse(list->viewport(), QEvent::MouseButtonDblClick, Cell(1, 0));
    // The signal carries the row that was double-clicked, and it comes once although the row also
    // got a plain press and release first.
    EXPECT_EQ(opened, QList<int>{1});
}

TEST_F(ListCtrlExTest, HitTestFindsItemAndColumnInDisplayOrder)
{
    struct Case { const char* name; QPoint at; bool hit; int item; int column; };
    const int y2 = Cell(2, 0).y();
    // A miss still fills in what is known: right of the columns the item is reported with column
    // -1, and below the items the column is reported with item -1.
    const Case cases[] = {
        {"first column", QPoint(10, y2), true, 2, 0},
        {"second column", QPoint(200, y2), true, 2, 1},
        {"right of the columns", QPoint(300, y2), false, 2, -1},
        {"below the items", QPoint(10, 190), false, -1, 0},
    };
    for (const auto& c : cases) {
        // The start value -9 is not a possible result, so the checks show that both outputs are
        // written on a miss too.
        int item = -9, column = -9;
        EXPECT_EQ(list->HitTestSubItem(c.at, item, column), c.hit) << c.name;
        EXPECT_EQ(item, c.item) << c.name;
        EXPECT_EQ(column, c.column) << c.name;
    }
    // After the move, display order and logical index differ: position 0 is the 90 wide column and
    // position 1 the 150 wide one. Position 2 does not exist and gives width 0.
    list->header()->moveSection(1, 0);   // the kind column now comes first
    EXPECT_EQ(list->GetColumnWidthByOrder(0), 90);
    EXPECT_EQ(list->GetColumnWidthByOrder(1), 150);
    EXPECT_EQ(list->GetColumnWidthByOrder(2), 0);
    int item = -1, column = -1;
    EXPECT_TRUE(list->HitTestSubItem(QPoint(10, y2), item, column));
    // The point x = 10 now lies over the kind column, and the result is its logical index 1 and
    // not its display position 0.
    EXPECT_EQ(column, 1);
}

TEST_F(ListCtrlExTest, AltClickEditsTheLabelButNeverChangesTheItem)
{
    QList<QPair<int, QString>> edits;
    QObject::connect(list, &CListCtrlEx::LabelEditEnded,
                     [&](int item, const QString& text) { edits << qMakePair(item, text); });
    // The click is on the kind column, yet the editor opens with the text of the name column,
    // which is the item's label.
    Click(list->viewport(), Cell(1, 1), Qt::AltModifier);
    EXPECT_TRUE(notices.isEmpty()) << "an Alt click is not a plain click";
    // The queue is run before the editor is looked up, so it may be opened by a posted event. It
    // is then found as the widget that has the focus.
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the label editor is open";
    EXPECT_EQ(editor->text(), QString("Time Table For Tutor Ann"));
    editor->setText("Renamed");
    Key(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Return reports the new text to the owner but leaves the item alone, so an owner that accepts
    // the name has to store it with SetItemText.
    EXPECT_EQ(edits, (QList<QPair<int, QString>>{{1, "Renamed"}}));
    EXPECT_EQ(list->GetItemText(1, 0), QString("Time Table For Tutor Ann"));

    // At x = 300 the click is level with row 0 but past the last column at 240, so it hits no cell
    // that could be edited.
    Click(list->viewport(), QPoint(300, Cell(0, 0).y()), Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
        << "no editor right of the columns";
}

TEST_F(ListCtrlExTest, FullRowDrawingCanBeSwitchedOff)
{
    EXPECT_TRUE(list->GetFullRowSelection());
    // The result tells whether the setting changed: false for switching on what is already on,
    // true for switching it off.
    EXPECT_FALSE(list->SetFullRowSelection(true));
    EXPECT_TRUE(list->SetFullRowSelection(false));
    EXPECT_FALSE(list->GetFullRowSelection());
    list->SetItemSelected(1, true);
    // At x = 390 the point is beyond the columns, where the highlight reaches only when full rows
    // are drawn.
    EXPECT_NE(PixelAt(Viewport(), QPoint(390, Cell(1, 0).y())), Highlight());
}
