#pragma once
// Where the item bar puts its sections and labels: pure arithmetic over the bar's size,
// so that it is tested without a screen.
#include "timetable/ItemBarSection.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

// Which sections are shown, indexed by ItemBarSection (the subject's entry is ignored:
// that section is always shown).
using ItemBarShownSections = std::array<bool, 4>;

struct ItemBarSectionPlace {
    ItemBarSection section;
    QRect edit;
    QRect list;
};

struct ItemBarLabelPlace {
    QString text;
    int y;   // from the top of the bar's client area
};

// Shown sections close up from the top in the order Subject, Class, Room, Tutor. With no
// timetable kind known the bar is shared by four sections, otherwise by three.
std::vector<ItemBarSectionPlace> LayoutItemBarSections(int barWidth, int barHeight, bool kindKnown,
                                                       const ItemBarShownSections& shown);

// The height of a section: a quarter of the bar with no timetable window open, a third
// with one.
int ItemBarSectionHeight(int barHeight, bool anyWindowOpen);
// One label per placed section, in the gap right above its edit box, so that each label
// names the box under it whatever the bar's height.
std::vector<ItemBarLabelPlace> ItemBarLabels(const std::vector<ItemBarSectionPlace>& places);
// The room a label has above its edit box.
int ItemBarLabelHeight();
