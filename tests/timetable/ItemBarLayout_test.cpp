/*
 * Checks the bar's geometry and its result messages as plain functions, with no window or
 * database. LayoutItemBarSections turns a size and a set of shown sections into rectangles, and
 * ItemBarLabels derives the label positions from those rectangles, so the label test feeds one
 * into the other. A section's height is a quarter of the bar while no timetable kind is known and
 * a third once it is, however many sections are shown. Sections step by that height less 4 or 3.
 */
#include "timetable/ItemBarLayout.h"
#include "timetable/ItemBarSection.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Subject is passed as true throughout; the layout shows that section whatever its flag says, as
// one case below checks.
ItemBarShownSections Shown(bool cls, bool room, bool tutor) { return {true, cls, room, tutor}; }

}  // namespace

TEST(ItemBarLayout, NoKindSharesTheBarByFourAndSpacesByHeightLessFour)
{
    // 200 x 400: h = 100, step 96, list height 58.
    const auto places = LayoutItemBarSections(200, 400, false, Shown(true, true, true));
    ASSERT_EQ(places.size(), 4u);
    const ItemBarSection order[] = {ItemBarSection::Subject, ItemBarSection::Class, ItemBarSection::Room,
                                    ItemBarSection::Tutor};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(places[k].section, order[k]);
        // The width is 200 - 25. The first list ends at 38 + 58 = 96 and the next edit box starts
        // at 114, which leaves 18 for the label between them.
        EXPECT_EQ(places[k].edit, QRect(5, 18 + k * 96, 175, 18)) << k;
        EXPECT_EQ(places[k].list, QRect(5, 38 + k * 96, 175, 58)) << k;
    }
}

// A section's place depends on its index among the shown ones: with Room hidden, Tutor is third
// and its edit box moves up to 18 + 2 * 97 = 212. The freed space is not shared out, so a lone
// Subject keeps a list height of 58.
TEST(ItemBarLayout, HiddenSectionsCloseUpFromTheTop)
{
    struct Case {
        const char* name;
        ItemBarShownSections shown;
        std::vector<ItemBarSection> expected;
    };
    const Case cases[] = {
        {"class timetable", Shown(false, true, true), {ItemBarSection::Subject, ItemBarSection::Room, ItemBarSection::Tutor}},
        {"room timetable", Shown(true, false, true), {ItemBarSection::Subject, ItemBarSection::Class, ItemBarSection::Tutor}},
        {"tutor timetable", Shown(true, true, false), {ItemBarSection::Subject, ItemBarSection::Class, ItemBarSection::Room}},
        {"only subject", Shown(false, false, false), {ItemBarSection::Subject}},
        {"subject flag ignored", {false, false, false, true}, {ItemBarSection::Subject, ItemBarSection::Tutor}},
    };
    for (const Case& c : cases) {
        // 180 x 301 with a kind: h = 100 (integer division), step 97, list height 58.
        const auto places = LayoutItemBarSections(180, 301, true, c.shown);
        ASSERT_EQ(places.size(), c.expected.size()) << c.name;
        for (size_t k = 0; k < places.size(); ++k) {
            EXPECT_EQ(places[k].section, c.expected[k]) << c.name;
            EXPECT_EQ(places[k].edit, QRect(5, 18 + int(k) * 97, 155, 18)) << c.name << k;
            EXPECT_EQ(places[k].list, QRect(5, 38 + int(k) * 97, 155, 58)) << c.name << k;
        }
    }
}

// The raw sizes would be negative, 20 - 25 = -5 wide and 25 - 42 = -17 high, and are held at 0.
// The positions are not clamped: the fourth edit box still starts at 81.
TEST(ItemBarLayout, ABarSmallerThanItsMarginsGivesEmptyControls)
{
    const auto places = LayoutItemBarSections(20, 100, false, Shown(true, true, true));
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].edit.width(), 0);
    EXPECT_EQ(places[0].list.height(), 0);
    EXPECT_EQ(places[3].edit.top(), 18 + 3 * (25 - 4));
}

TEST(ItemBarLayout, EachLabelSitsInTheGapAboveItsOwnEditBox)
{
    EXPECT_EQ(ItemBarSectionHeight(400, false), 100);
    EXPECT_EQ(ItemBarSectionHeight(400, true), 133);

    struct Case {
        const char* name;
        bool kindKnown;
        ItemBarShownSections shown;
        QStringList texts;
    };
    const Case cases[] = {
        // With four sections the boxes step by a quarter less four: labels spaced by less
        // three would drift onto the boxes below them.
        {"no timetable", false, Shown(true, true, true), {"Subject", "Class", "Room", "Tutor"}},
        {"room timetable", true, Shown(true, false, true), {"Subject", "Class", "Tutor"}},
    };
    for (const Case& c : cases) {
        const auto places = LayoutItemBarSections(200, 400, c.kindKnown, c.shown);
        const auto labels = ItemBarLabels(places);
        ASSERT_EQ(labels.size(), places.size()) << c.name;
        for (size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k].text, c.texts[int(k)]) << c.name;
            EXPECT_EQ(labels[k].y + ItemBarLabelHeight(), places[k].edit.top()) << c.name << k;
            // QRect::bottom() is the last row inside the list, hence the + 1. With four sections
            // the fit is exact: the first list ends at row 95 and the second label starts at 96.
            if (k > 0)
                EXPECT_GE(labels[k].y, places[k - 1].list.bottom() + 1) << c.name << k;
        }
    }
    // Three sections of 133 step by 130, so the third edit box is at 278 and its label 18 higher,
    // at 260.
    EXPECT_EQ(ItemBarLabels(LayoutItemBarSections(200, 400, true, Shown(true, false, true)))[2].y, 2 * 130);
}

// Section and code choose the text together: code 1 reads differently for a tutor, a room and a
// class.
TEST(ItemBarSection, ResultCodesMapToTheirSectionsMessagesOnly)
{
    struct Case {
        ItemBarSection section;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {ItemBarSection::Tutor, 1, "The Tutor is already allotted in another class for the suggested hour"},
        {ItemBarSection::Tutor, 2, "The Selected Tutor is Not Teaching this Subject"},
        {ItemBarSection::Room, 1, "The Room is allotted in another Class for the suggested hour"},
        {ItemBarSection::Class, 1, "There is a clash in the allotment of this Class for the suggested hour"},
        {ItemBarSection::Room, 2, ""},
        {ItemBarSection::Class, 2, ""},
        {ItemBarSection::Subject, 1, ""},   // a question, asked by the placement itself
        {ItemBarSection::Tutor, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemBarResultMessage(c.section, c.code), QString::fromUtf8(c.text))
            << int(c.section) << " code " << c.code;
}
