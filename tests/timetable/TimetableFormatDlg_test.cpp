/*
 * Drives the format dialog over an open class timetable and compares two results: the font, size
 * and colour columns of the timetable's database row, and the look of the grid's cells. The
 * fixture opens the window and books one cell before each test. A test then picks an element in
 * the dialog's list, changes it by key presses or through the faked colour picker, and ends with
 * OnOK or reject. The fake is shared state: colours queued in it answer later picker openings, and
 * it records start colours and messages.
 */
#include "BookingWorld.h"
#include "DialogDriver.h"

#include "controls/grid/GridCellBase.h"
#include "controls/widgets/ColorButton.h"
#include "timetable/TimetableFormatDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTimer>

namespace timetable_test {
namespace {

// The three elements' columns of a timetable row, as "font size colour" each.
struct StoredStyles {
    // One string holds a whole look, such as "Arial 12 16711680", with the colour as a decimal
    // COLORREF.
    QString rowHead, colHead, period;
    bool operator==(const StoredStyles&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredStyles; a failed comparison then prints the three texts.
void PrintTo(const StoredStyles& s, std::ostream* os)
{
    *os << "{" << s.rowHead.toStdString() << " | " << s.colHead.toStdString() << " | " << s.period.toStdString()
        << "}";
}

class TimetableFormatDlgTest : public BookingWorld {
protected:
    void SetUp() override
    {
        BookingWorld::SetUp();
        view = OpenClass1A();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use view
        // without a check.
        ASSERT_NE(view, nullptr);
        view->Grid()->SetFocusCell(Row(1), Col(2));
        Book(Row(1), Col(2), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // Forgets whatever opening and booking recorded, so that later checks on messages see only
        // what the test itself causes.
        fake.Clear();
    }

    StoredStyles Stored(int id)
    {
        // The prefix completes three column names: "RowHead" reads RowHeadFont, RowHeadFontSize
        // and RowHeadForeground. Each arg call replaces its placeholder wherever it occurs.
        const auto columns = [&](const char* prefix) {
            const QString p = QString::fromLatin1(prefix);
            return db
                .Scalar(QStringLiteral("SELECT %1Font || ' ' || %1FontSize || ' ' || %1Foreground FROM "
                                       "QX_TT_TIMETABLEVIEW_TB WHERE ID = %2")
                            .arg(p)
                            .arg(id))
                .toString();
        };
        return {columns("RowHead"), columns("ColHead"), columns("Period")};
    }

    void ChooseElement(CTimetableFormatDlg& dialog, const QString& name)
    {
        ClickItem(dialog.m_listElements, name);
        // The assertion leaves only this helper, not the calling test. It shows that the click
        // really changed the current element, on which the later checks depend.
        ASSERT_EQ(dialog.m_listElements->currentItem()->text(), name);
    }

    CGridCellBase* Cell(int row, int column) { return view->Grid()->GetCell(row, column); }

    CSkedraView* view = nullptr;
};

TEST_F(TimetableFormatDlgTest, OpensOnTheRowHeadersWithTheirStoredLook)
{
    CTimetableFormatDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Timetable Format"));
    ASSERT_EQ(dialog.m_listElements->count(), 3);
    EXPECT_EQ(dialog.m_listElements->item(1)->text(), QStringLiteral("Column Headers"));
    EXPECT_EQ(dialog.m_listElements->currentRow(), 0);
    EXPECT_EQ(dialog.m_comboFont->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.m_comboSize->currentText(), QStringLiteral("12"));
    // A COLORREF keeps red in its lowest byte, so 16711680 (0xFF0000) is blue and the 255 of the
    // periods is red.
    EXPECT_EQ(dialog.m_btnColor->GetColor(), COLORREF(16711680));

    dialog.show();
    ChooseElement(dialog, QStringLiteral("Periods"));
    EXPECT_EQ(dialog.m_comboSize->currentText(), QStringLiteral("14"));
    EXPECT_EQ(dialog.m_btnColor->GetColor(), COLORREF(255));
}

TEST_F(TimetableFormatDlgTest, OkStoresAllThreeElementsAndRepaintsTheBookedCellsOnly)
{
    // Green and blue at 0x80 with no red; the row stores it in decimal as 8421376.
    const COLORREF teal = 0x808000;
    fake.colors.push_back(teal);
    const COLORREF titleColour = Cell(0, 0)->GetTextColor();
    // Copied by value before the dialog runs; a kept pointer would compare the font with itself
    // afterwards.
    const LOGFONT titleFont = *Cell(0, 0)->GetFont();
    {
        CTimetableFormatDlg dialog;
        dialog.show();
        ChooseElement(dialog, QStringLiteral("Periods"));
        ClickMiddle(dialog.m_btnColor);
        EXPECT_EQ(dialog.m_btnColor->GetColor(), teal);
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Only the periods' colour differs from before, yet the other two elements must come through
    // the same OK with their values intact.
    EXPECT_EQ(Stored(classTt), (StoredStyles{QStringLiteral("Arial 12 16711680"), QStringLiteral("Arial 12 65280"),
                                             QStringLiteral("Arial 14 8421376")}));
    // The new look reaches the empty period cells too, not just the one SetUp booked. The headers
    // in row 1 and column 0 keep their own colours.
    for (int row = Row(0); row <= Row(1); ++row) {
        for (int column = Col(0); column <= Col(2); ++column) {
            EXPECT_EQ(Cell(row, column)->GetTextColor(), teal) << row << "," << column;
            EXPECT_EQ(Cell(row, column)->GetFont()->lfHeight, 14) << row << "," << column;
        }
    }
    EXPECT_EQ(Cell(1, Col(1))->GetTextColor(), COLORREF(65280));
    EXPECT_EQ(Cell(Row(1), 0)->GetTextColor(), COLORREF(16711680));
    EXPECT_EQ(Cell(0, 0)->GetTextColor(), titleColour);
    EXPECT_EQ(*Cell(0, 0)->GetFont(), titleFont);

    // The booked cell's text is painted in the new colour.
    QRect rect;
    ASSERT_TRUE(view->Grid()->GetCellRect(Row(1), Col(2), &rect));
    // The rectangle is drawn in by 2 pixels on each side to keep the cell's edges out of the
    // count.
    const QImage image = view->Grid()->viewport()->grab(rect.adjusted(2, 2, -2, -2)).toImage();
    const QColor wanted = ToQColor(teal);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += QColor(image.pixel(x, y)) == wanted ? 1 : 0;
    // Only exact matches count, so blended pixels at the edges of letters are left out; the
    // threshold rules out a few stray hits.
    EXPECT_GT(inked, 10);
}

TEST_F(TimetableFormatDlgTest, TheColourPickerOpensOnTheColourShown)
{
    CTimetableFormatDlg dialog;
    dialog.show();
    struct Case {
        const char* element;
        COLORREF stored;
    };
    const Case cases[] = {{"Row Headers", 16711680}, {"Periods", 255}, {"Column Headers", 65280}};
    for (const Case& c : cases) {
        ChooseElement(dialog, QLatin1String(c.element));
        ClickMiddle(dialog.m_btnColor);   // the fake cancels
        // Must stop the test here, because last() may not be called on an empty list.
        ASSERT_FALSE(fake.colorStarts.isEmpty());
        EXPECT_EQ(fake.colorStarts.last(), c.stored) << c.element;
    }
    // After a choice the next opening starts on it.
    fake.colors.push_back(COLORREF(0x808000));
    // Only one colour is queued: this click takes it, and the next one is cancelled but still
    // records the colour it started on.
    ClickMiddle(dialog.m_btnColor);
    ClickMiddle(dialog.m_btnColor);
    EXPECT_EQ(fake.colorStarts.last(), COLORREF(0x808000));
}

TEST_F(TimetableFormatDlgTest, ACancelledColourKeepsTheColourButStoresTheListsChoices)
{
    {
        CTimetableFormatDlg dialog;
        dialog.show();
        ChooseElement(dialog, QStringLiteral("Column Headers"));
        PressKey(dialog.m_comboFont, Qt::Key_End);    // "Times New Roman", chosen as the user does
        PressKey(dialog.m_comboSize, Qt::Key_Home);   // "8"
        fake.colors.push_back(std::nullopt);
        ClickMiddle(dialog.m_btnColor);
        EXPECT_EQ(dialog.m_btnColor->GetColor(), COLORREF(65280));
        dialog.OnOK();
    }
    EXPECT_EQ(Stored(classTt).colHead, QStringLiteral("Times New Roman 8 65280"));
    EXPECT_EQ(Cell(1, Col(0))->GetFont()->lfFaceName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(Cell(1, Col(0))->GetFont()->lfHeight, 8);
}

TEST_F(TimetableFormatDlgTest, AFontTheListDoesNotOfferIsKeptUnlessAnotherIsPicked)
{
    // The doubled quote is SQL's escape, so the name holds one apostrophe, which must also survive
    // the dialog's own write.
    db.Exec(QStringLiteral("UPDATE QX_TT_TIMETABLEVIEW_TB SET RowHeadFont = 'Courier''s Own' WHERE ID = %1")
                .arg(classTt));
    {
        CTimetableFormatDlg dialog;
        // No list entry matches, so nothing is selected; OK must then keep the stored name while
        // the size goes to 8.
        EXPECT_EQ(dialog.m_comboFont->currentIndex(), -1);
        dialog.show();
        PressKey(dialog.m_comboSize, Qt::Key_Home);
        dialog.OnOK();
    }
    EXPECT_EQ(Stored(classTt).rowHead, QStringLiteral("Courier's Own 8 16711680"));
    EXPECT_EQ(Cell(Row(0), 0)->GetFont()->lfFaceName, QStringLiteral("Courier's Own"));
}

TEST_F(TimetableFormatDlgTest, CancelAndATimetableWithoutARowChangeNothing)
{
    const StoredStyles before = Stored(classTt);
    const COLORREF cellColour = Cell(Row(1), Col(2))->GetTextColor();
    {
        CTimetableFormatDlg dialog;
        dialog.show();
        ChooseElement(dialog, QStringLiteral("Periods"));
        PressKey(dialog.m_comboSize, Qt::Key_Home);
        dialog.reject();
    }
    {
        // Set before the dialog is built, so that it works with an ID that has no row; OK must
        // then change nothing and report nothing.
        app->m_nTimetableId = 9999;
        CTimetableFormatDlg dialog;
        dialog.show();
        PressKey(dialog.m_comboSize, Qt::Key_Home);
        dialog.OnOK();
        app->m_nTimetableId = classTt;
    }
    EXPECT_EQ(Stored(classTt), before);
    EXPECT_EQ(Cell(Row(1), Col(2))->GetTextColor(), cellColour);
    EXPECT_EQ(Cell(Row(1), Col(2))->GetFont()->lfHeight, 14);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TimetableFormatDlgTest, AFailedOkStoresNoElementAndLeavesTheGridAsStored)
{
    // The column headers are refused after the row headers were written: neither may stay.
    db.Exec("CREATE TRIGGER refuse_format BEFORE UPDATE OF ColHeadFont ON QX_TT_TIMETABLEVIEW_TB "
            "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    const StoredStyles before = Stored(classTt);
    const LOGFONT rowHeadFont = *Cell(Row(0), 0)->GetFont();
    {
        CTimetableFormatDlg dialog;
        dialog.show();
        // The changed size makes the first write visible: if it were not undone, the stored row
        // would show 8 for the row headers.
        PressKey(dialog.m_comboSize, Qt::Key_Home);   // row headers: 8
        dialog.OnOK();
    }
    EXPECT_EQ(fake.LastText(), QStringLiteral("the disk is full"));
    EXPECT_EQ(Stored(classTt), before);
    EXPECT_EQ(*Cell(Row(0), 0)->GetFont(), rowHeadFont);
}

TEST_F(TimetableFormatDlgTest, TheCommandRunsOnlyOverAStoredTimetableWindow)
{
    const auto runShows = [] {
        bool shown = false;
        // Queued before Run, because Run blocks while the dialog is modal; the timer fires inside
        // that loop and closes the window. The cast tells this dialog from another modal window.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = qobject_cast<CTimetableFormatDlg*>(modal) != nullptr;
                modal->close();
            }
        });
        CTimetableFormatDlg::Run(nullptr);
        // When Run opens nothing the timer is still pending. It must fire here, while the captured
        // local still exists.
        QCoreApplication::processEvents();
        return shown;
    };
    EXPECT_TRUE(runShows());
    view->m_bReportMode = true;   // a report's cells belong to no timetable row
    EXPECT_FALSE(runShows());
    view->m_bReportMode = false;
    CloseAll();
    EXPECT_FALSE(runShows());
}

}  // namespace
}  // namespace timetable_test
