/*
 * Turns sizes and a scroll position into indexes and pixel positions along one axis. The fixed
 * part sits at the start and never moves; the scrollable part follows it, beginning at the index
 * FirstScrollable returns. Callers pass that index to the other functions, so it must come from
 * the same axis state.
 */
#include "controls/grid/GridGeometry.h"

#include <algorithm>

namespace GridGeometry {

int SumSizes(const Axis& axis, int first, int last)
{
    int sum = 0;
    // Both ends are cut to the valid indexes, so an out-of-range span adds nothing for the missing
    // part.
    for (int i = std::max(first, 0); i < last && i < axis.Count(); ++i)
        sum += axis.Size(i);
    return sum;
}

int FixedExtent(const Axis& axis)
{
    return SumSizes(axis, 0, axis.fixed);
}

int FirstScrollable(const Axis& axis)
{
    if (axis.fixed >= axis.Count())
        return axis.fixed;   // nothing scrolls: an index past the end
    // With every size 20, one fixed row and a scroll position of 30, the sum goes 20, 40 and index
    // 3 is returned: a partly scrolled row is skipped whole.
    int index = axis.fixed;
    int passed = 0;
    while (passed < axis.scrollPos && index < axis.Count() - 1)
        passed += axis.Size(index++);
    return index;
}

int Origin(const Axis& axis, int index, int firstScrollable)
{
    if (index < axis.fixed)
        return SumSizes(axis, 0, index);
    const int fixedExtent = FixedExtent(axis);
    if (index >= firstScrollable)
        return fixedExtent + SumSizes(axis, firstScrollable, index);
    return fixedExtent - SumSizes(axis, index, firstScrollable);
}

int IndexAt(const Axis& axis, int pos, int firstScrollable, bool allowFixed)
{
    if (pos < 0)
        return -1;
    const int fixedExtent = FixedExtent(axis);
    if (pos < fixedExtent) {
        if (!allowFixed)
            return -1;
        int edge = 0;
        for (int i = 0; i < axis.fixed; ++i) {
            edge += axis.Size(i);
            if (edge > pos)
                return i;
        }
        return -1;
    }
    if (firstScrollable < 0)
        return -1;
    int edge = fixedExtent;
    for (int i = firstScrollable; i < axis.Count(); ++i) {
        edge += axis.Size(i);
        // The strict test gives a pixel on an edge to the next index and passes over zero sizes.
        if (edge > pos)
            return i;
    }
    return -1;
}

int LastVisible(const Axis& axis, int firstScrollable, int* edgeReached)
{
    int edge = FixedExtent(axis);
    int index = firstScrollable;
    for (; index < axis.Count(); ++index) {
        edge += axis.Size(index);
        if (edge >= axis.extent) {
            edge = axis.extent;
            break;
        }
    }
    if (edgeReached)
        *edgeReached = edge;
    // When the sizes run out before the viewport ends, index equals the count and is brought back
    // to the last one.
    return std::min(index, axis.Count() - 1);
}

ScrollPlan PlanScrollBars(int virtualWidth, int virtualHeight, int fixedWidth, int fixedHeight,
                          int widthWithoutBars, int heightWithoutBars, int barExtent)
{
    ScrollPlan plan;
    int left = fixedWidth, top = fixedHeight;
    int right = widthWithoutBars, bottom = heightWithoutBars;
    if (left >= right || top >= bottom)
        return plan;
    const int contentH = virtualHeight - fixedHeight;
    const int contentW = virtualWidth - fixedWidth;
    // One bar takes room from the other direction. In a 100 by 100 viewport with 16-pixel bars and
    // content 95 by 120, the vertical bar leaves 84 across, which is less than 95, so both bars
    // show.
    if (bottom - top < contentH)
        right -= barExtent;
    if (right - left < contentW)
        bottom -= barExtent;
    if (bottom - top < contentH) {
        plan.showV = true;
        plan.vMax = contentH - 1;
    }
    if (right - left < contentW) {
        plan.showH = true;
        plan.hMax = contentW - 1;
    }
    plan.hPage = plan.hMax < 1 ? 0 : right - left;
    plan.vPage = plan.vMax < 1 ? 0 : bottom - top;
    return plan;
}

}  // namespace GridGeometry
