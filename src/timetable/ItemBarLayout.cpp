/*
 * Computes the rectangles of the item bar's controls and labels from sizes passed in, and keeps no
 * state. LayoutItemBarSections gives each shown section an equal step down the bar, and
 * ItemBarLabels works on its result, so labels follow the boxes.
 */
#include "timetable/ItemBarLayout.h"

#include <algorithm>

namespace {

constexpr int kLeft = 5;
constexpr int kEditTop = 18;
constexpr int kEditHeight = 18;
constexpr int kListTop = 38;
constexpr int kListMargin = 42;   // the edit box and the label above each list
constexpr int kWidthMargin = 25;

bool IsShown(const ItemBarShownSections& shown, ItemBarSection section)
{
    return section == ItemBarSection::Subject || shown[static_cast<size_t>(section)];
}

}  // namespace

std::vector<ItemBarSectionPlace> LayoutItemBarSections(int barWidth, int barHeight, bool kindKnown,
                                                       const ItemBarShownSections& shown)
{
    const int n = kindKnown ? 3 : 4;
    const int h = barHeight / n;
    // For a height of 600 and a known kind, h is 200 and the step 197: edit boxes start at 18, 215
    // and 412, lists at 38, 235 and 432, each list 158 high.
    const int step = h - n;
    // A bar smaller than its margins gets empty controls rather than negative sizes.
    const int width = std::max(0, barWidth - kWidthMargin);
    const int listHeight = std::max(0, h - kListMargin);

    std::vector<ItemBarSectionPlace> places;
    int k = 0;
    for (const ItemBarSectionInfo& info : ItemBarSections()) {
        if (!IsShown(shown, info.section))
            continue;
        places.push_back({info.section, QRect(kLeft, kEditTop + k * step, width, kEditHeight),
                          QRect(kLeft, kListTop + k * step, width, listHeight)});
        // Counts placed sections only, so a hidden one leaves no gap.
        ++k;
    }
    return places;
}

int ItemBarSectionHeight(int barHeight, bool anyWindowOpen) { return barHeight / (anyWindowOpen ? 3 : 4); }

std::vector<ItemBarLabelPlace> ItemBarLabels(const std::vector<ItemBarSectionPlace>& places)
{
    std::vector<ItemBarLabelPlace> labels;
    for (const ItemBarSectionPlace& place : places)
        labels.push_back({QString::fromUtf8(ItemBarSectionOf(place.section).label), place.edit.top() - kEditTop});
    return labels;
}

int ItemBarLabelHeight() { return kEditTop; }
