#pragma once
// Keeps every open timetable window showing what is stored. A booking is one slot row seen
// from up to three windows (its class, its tutor, its room), so after a write each open
// class, tutor and room window shows its cells again from its owner's rows. Report windows
// are snapshots and are left as drawn.
//
// Writers call SlotsChanged after they changed slot rows. Inside a CTimetableWrite the
// windows are brought up to date when the outermost write ends; a writer outside one (the
// auto-fill writer) gets them brought up to date at the next turn of the event loop, or at
// once by calling RefreshOpenWindows.
class CSkedraView;

class CTimetableRefresh {
public:
    static void SlotsChanged();
    // Every open timetable window shows its stored rows now.
    static void RefreshOpenWindows();
    // The view's cells from its owner's rows; true when a cell changed.
    static bool ShowStoredCells(CSkedraView& view);

    // Held by CTimetableWrite: writes nest (a paste places each line of each cell).
    static void BeginWrite();
    static void EndWrite();

private:
    static void FlushLater();
};
