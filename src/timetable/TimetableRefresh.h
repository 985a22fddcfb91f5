#pragma once
// Keeps every open timetable window showing what is stored. A booking is one slot row seen
// from up to three windows (its class, its tutor, its room), so after a write each open
// class, tutor and room window shows its cells again from its owner's rows. Report windows
// are snapshots and are left as drawn.
//
// It follows the model's editor, the one write entry: writers tell the editor (directly, or
// through SlotsChangedAt after they changed slot rows at one day and period, SlotsChanged
// after changes at any time) and only the cells of the changed times are compared again.
// Inside a CTimetableWrite the windows are brought up to date when the outermost write
// ends; a writer outside one (the auto-fill writer) gets them brought up to date at the
// next turn of the event loop, or at once by calling RefreshOpenWindows.
#include <QPair>
#include <QSet>
#include <QString>

class CAdoConnection;
class CSkedraView;
class CTimetableEditor;

class CTimetableRefresh {
public:
    static void SlotsChanged();
    static void SlotsChangedAt(const QString& day, const QString& period);
    // Every open timetable window shows its stored rows now.
    static void RefreshOpenWindows();
    // Every open timetable window shows its stored rows at the times written since the last
    // refresh.
    static void RefreshChangedTimes();
    // The view's cells from its owner's rows; true when a cell changed.
    static bool ShowStoredCells(CSkedraView& view);
    // The same for the cells at the given times only (day title, period title).
    static bool ShowStoredCellsAt(CSkedraView& view, const QSet<QPair<QString, QString>>& times);

    // Held by CTimetableWrite: writes nest (a paste places each line of each cell).
    static void BeginWrite();
    static void EndWrite();

    // The program's editor, which the open windows follow.
    static CTimetableEditor& Editor();
    // The connection the windows' writes run on; raises CDbError when none is open.
    static CAdoConnection& Connection();
    // After a writer told the editor outside a write: the windows follow at the next turn.
    static void FollowWrite();

private:
    static void FlushLater();
};
