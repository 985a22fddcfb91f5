/*
 * Checks two colour pickers, a button that shows its colour and a combo box of named colours, by
 * painting them into images and reading pixels back. Colours are passed as numbers with red in the
 * lowest byte and are compared with QColor values after painting. The combo box tests keep choices
 * made with the keyboard apart from selections made in code, because only the former send
 * ColorChanged or open the colour dialog. FakeServices answers for that dialog from a queue filled
 * beforehand.
 */
#include "controls/widgets/ColorButton.h"
#include "controls/widgets/ColorComboBox.h"
#include "controls/widgets/NamedColor.h"
#include "support/FakeServices.h"
#include "WidgetEvents.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

using namespace WidgetEvents;

TEST(ColorButton, ShowsItsColourAndACheckerWhenDisabled)
{
    CColorButton button("Color");
    button.resize(80, 30);
    button.SetColor(RGBRef(0, 128, 255));
    button.show();
    const QRect swatch = button.SwatchRect();
    // The swatch is inset by 5 pixels on each side, so an 80 by 30 button has one of 70 by 20
    // starting at (5, 5).
    ASSERT_EQ(swatch, button.rect().adjusted(5, 5, -5, -5));

    const QImage enabled = Paint(&button);
    const QPoint corner = swatch.topLeft() + QPoint(2, 2);   // away from the caption
    EXPECT_EQ(PixelAt(enabled, corner), QColor(0, 128, 255));
    // Two neighbouring pixels are checked because in a checker one of them would show the button's
    // face.
    EXPECT_EQ(PixelAt(enabled, corner + QPoint(1, 0)), QColor(0, 128, 255));
    EXPECT_EQ(PixelAt(enabled, QPoint(0, 0)), button.palette().color(QPalette::Button));

    button.setEnabled(false);
    const QImage disabled = Paint(&button);
    const QColor face = button.palette().color(QPalette::Button);
    // These four pixels form one block of the checker. The corner is (7, 7), whose sum 14 is even
    // and gives the face colour; (8, 7) and (7, 8) are odd and keep the swatch colour; (8, 8) is
    // even again.
    for (QPoint p : {corner, corner + QPoint(1, 0), corner + QPoint(0, 1), corner + QPoint(1, 1)}) {
        const bool even = (p.x() + p.y()) % 2 == 0;
        EXPECT_EQ(PixelAt(disabled, p), even ? face : QColor(0, 128, 255)) << p.x() << "," << p.y();
    }
}

TEST(ColorButton, AClickReachesTheOwnerAndSetColorRepaints)
{
    CColorButton button;
    button.resize(60, 24);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    Click(&button, QPoint(30, 12));
    EXPECT_EQ(clicks, 1);
    // A new button starts with colour 0, which is black, and a click alone does not change it.
    EXPECT_EQ(button.GetColor(), 0u);
    button.SetColor(RGBRef(10, 200, 30));
    // This button has no caption, so the centre of the swatch can be sampled without hitting text.
    EXPECT_EQ(PixelAt(Paint(&button), button.SwatchRect().center()), QColor(10, 200, 30));
}

TEST(ColorComboBox, ListsTheNamedColoursThenCustomAndSelectsDefault)
{
    CColorComboBox combo;
    // There are 26 named colours, at indexes 0 to 25, followed by the custom entry at 26.
    ASSERT_EQ(combo.count(), 27);
    EXPECT_EQ(combo.currentText(), QString("Default"));
    EXPECT_EQ(combo.GetSelectedColor(), 0x4B4B4Bu);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(combo.itemText(i), QString::fromLatin1(kNamedColors[i].name));
        EXPECT_EQ(combo.ColorAt(i), kNamedColors[i].color) << i;
    }
    EXPECT_EQ(combo.itemText(26), QString("Custom..."));
    // Until the user picks something, the custom entry stands for white.
    EXPECT_EQ(combo.ColorAt(26), 0xFFFFFFu);
    // Red is the lowest byte, so 0x007FFF reads as blue 0, green 0x7F and red 0xFF.
    EXPECT_EQ(combo.ColorAt(20), 0x007FFFu) << "Orange is red 255, green 127";
    // Index -1 clears the selection, and the combo then returns its marker for no colour.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.GetSelectedColor(), CColorComboBox::kNoColor);
}

TEST(ColorComboBox, ReportsTheUsersChoiceButNotTheProgramsSelection)
{
    FakeServices fake;
    CColorComboBox combo;
    combo.show();
    int notices = 0;
    QObject::connect(&combo, &CColorComboBox::ColorChanged, [&] { ++notices; });
    combo.setCurrentIndex(5);
    // The custom entry is chosen from code on purpose: it must behave like the others here and not
    // bring up the dialog.
    combo.setCurrentIndex(26);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(combo.ColorAt(26), 0xFFFFFFu) << "selecting Custom... from code opens no dialog";

    combo.setCurrentIndex(0);
    // The key goes from entry 0 to entry 1 as a user would, and this is the one step that sends a
    // notice. The colour 0xB7AFCF is red 207, green 175, blue 183.
    Key(&combo, Qt::Key_Down);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(combo.GetSelectedColor(), 0xB7AFCFu);
}

TEST(ColorComboBox, CustomTakesTheDialogsColourAndCancelKeepsIt)
{
    // An empty answer stands for a cancelled dialog, after which the custom entry keeps its
    // initial white.
    struct Case { const char* name; std::optional<uint32_t> answer; COLORREF after; };
    const Case cases[] = {
        {"chosen", 0x123456u, 0x123456u},
        {"cancelled", std::nullopt, 0xFFFFFFu},
    };
    for (const auto& c : cases) {
        // The fake and the combo are made anew for each case, so a colour chosen in one round
        // cannot carry over into the next.
        FakeServices fake;
        fake.colors.push_back(c.answer);
        CColorComboBox combo;
        combo.show();
        int notices = 0;
        QObject::connect(&combo, &CColorComboBox::ColorChanged, [&] { ++notices; });
        // End jumps to the last entry, the custom one, as a user's choice, so the dialog is asked
        // while the key is being handled. The answer therefore has to be queued before this.
        Key(&combo, Qt::Key_End);
        EXPECT_EQ(combo.currentText(), QString("Custom...")) << c.name;
        // The queue held one answer, and an empty queue shows that it was taken.
        EXPECT_TRUE(fake.colors.empty()) << c.name << ": the colour dialog was asked";
        EXPECT_EQ(combo.GetSelectedColor(), c.after) << c.name;
        EXPECT_EQ(notices, 1) << c.name << ": the change notice is sent either way";
    }
}

TEST(ColorComboBox, TheClosedBoxShowsTheSelectedSwatch)
{
    CColorComboBox combo;
    combo.resize(160, 26);
    combo.show();
    combo.setCurrentIndex(22);   // Green
    EXPECT_GT(CountPixels(Paint(&combo), QColor(0, 255, 0)), 40);
    combo.setCurrentIndex(23);   // Blue
    const QImage blue = Paint(&combo);
    // Once blue is selected, not one green pixel may remain from the earlier swatch.
    EXPECT_EQ(CountPixels(blue, QColor(0, 255, 0)), 0);
    EXPECT_GT(CountPixels(blue, QColor(0, 0, 255)), 40);
}

TEST(ColorComboBox, TheListDrawsEachEntrysSwatch)
{
    CColorComboBox combo;
    combo.resize(160, 26);
    combo.show();
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    // The opened list may be scrolled to the selected entry, so it is moved to the top to bring
    // entry 1 into view.
    view->scrollToTop();
    const QImage list = Paint(view->viewport());
    const QRect second = view->visualRect(combo.model()->index(1, 0));   // Classic 1
    ASSERT_TRUE(second.isValid());
    // The swatch takes the left quarter of an entry, so an eighth of the width is its middle.
    const QPoint inSwatch(second.left() + second.width() / 8, second.center().y());
    EXPECT_EQ(PixelAt(list, inSwatch), QColor(207, 175, 183));
    EXPECT_EQ(PixelAt(list, QPoint(second.left() + 2, second.top() + 2)), QColor(Qt::black))
        << "the swatch's frame";
    combo.hidePopup();
}

// Each name takes the three quarters beside its swatch: the box and the list are made wide
// and tall enough for the longest, also where a form squeezes them.
TEST(ColorComboBox, EveryNameShowsWholeInTheClosedBoxAndInTheList)
{
    // Stepping down to the custom entry asks for a colour, and the fake answers in place of a real
    // dialog.
    FakeServices fake;
    QWidget page;
    auto* form = new QFormLayout(&page);
    auto* combo = new CColorComboBox(&page);
    form->addRow(QStringLiteral("Background Color"), combo);
    // The page is far narrower than the label and the combo need together, which is the squeeze
    // the test is about.
    page.resize(60, 40);
    page.show();
    QApplication::processEvents();
    const QFontMetrics metrics = combo->fontMetrics();
    // Compares the room TextRect leaves beside the swatch with what the combo's font needs for the
    // name, in width and in height.
    const auto fits = [&](const QRect& entry, const QString& text) {
        const QRect room = CColorComboBox::TextRect(entry);
        return room.width() >= metrics.horizontalAdvance(text) && room.height() >= metrics.height();
    };

    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    // The style decides how much of the box the arrow and frame take, so the text area is asked
    // from it instead of being computed here.
    const QRect edit = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_TRUE(fits(edit, combo->itemText(i))) << combo->itemText(i).toStdString() << " in " << edit.width()
                                                    << "x" << edit.height();
        // Down is pressed once for each entry, which is enough to reach the last one from wherever
        // the box starts; further presses there change nothing.
        Key(combo, Qt::Key_Down);   // as the user steps through them
    }
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);

    Click(combo, combo->rect().center());   // opens the list
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < combo->count(); ++i) {
        const QModelIndex index = combo->model()->index(i, 0);
        // visualRect is meant for entries in view, so each entry is scrolled into sight before it
        // is measured.
        list->scrollTo(index);
        EXPECT_TRUE(fits(list->visualRect(index), combo->itemText(i)))
            << combo->itemText(i).toStdString() << " in " << list->visualRect(index).width() << "x"
            << list->visualRect(index).height();
    }
    combo->hidePopup();
}
