#pragma once
// Geometry of one grid axis (rows or columns) as plain functions of the sizes, the
// fixed count and the scroll position, so the rules run and are tested without a
// window. Positions are pixels from the viewport's top or left edge.
#include <vector>

namespace GridGeometry {

struct Axis {
    const std::vector<unsigned>& sizes;
    int fixed = 0;        // fixed rows or columns at the start
    int scrollPos = 0;    // pixels of the scrollable part scrolled out of view
    int extent = 0;       // viewport height or width

    int Count() const { return static_cast<int>(sizes.size()); }
    int Size(int i) const { return static_cast<int>(sizes[i]); }
};

// Sum of the sizes of [first, last).
int SumSizes(const Axis& axis, int first, int last);
int FixedExtent(const Axis& axis);
// The first scrollable index shown: whole steps are taken until the scroll position
// is reached or the last index is hit; the fixed count when nothing scrolls.
int FirstScrollable(const Axis& axis);
// Origin of an index given the first scrollable index shown (negative for scrollable
// indexes scrolled out before it).
int Origin(const Axis& axis, int index, int firstScrollable);
// Index under a position, -1 outside; fixed indexes only when allowed.
int IndexAt(const Axis& axis, int pos, int firstScrollable, bool allowFixed);
// The last index reached from the first scrollable one before the viewport ends, and
// the edge reached (cut to the viewport).
int LastVisible(const Axis& axis, int firstScrollable, int* edgeReached);

// What the scroll bars should be, from the content and the viewport without bars.
struct ScrollPlan {
    bool showH = false;
    bool showV = false;
    int hMax = 0;
    int vMax = 0;
    int hPage = 0;
    int vPage = 0;
};
ScrollPlan PlanScrollBars(int virtualWidth, int virtualHeight, int fixedWidth, int fixedHeight,
                          int widthWithoutBars, int heightWithoutBars, int barExtent);

}  // namespace GridGeometry
