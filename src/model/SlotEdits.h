#pragma once
// The rules of the writes that mark, free, erase and paste cells of one timetable, over the
// slot store: a tutor's or room's timetable never deletes a lesson another timetable shows
// (it takes only its owner out of that row), a lunch column leaves booked cells alone, an
// erased cell loses only its owner's row. Each call tells the editor the times it wrote and
// returns what it did per cell; a database failure of a reading step raises CDbError.
#include "data/DbError.h"
#include "model/SlotStore.h"
#include "model/TimetableEditor.h"
#include "model/TimetableRef.h"

#include <QList>

#include <array>
#include <optional>

namespace SlotEdits {

// The stored special IDs of the marks.
inline constexpr int kFree = 1;
inline constexpr int kLunch = 3;
inline constexpr int kBooked = 5;

// "ClassID", "TutorID" or "RoomID".
QString OwnerColumn(TimetableKind kind);

enum class CellOutcome {
    Written,
    Left,       // nothing to do there (a free cell of a lunch column being removed)
    Kept,       // a booked cell a lunch column leaves
    NoOwner,    // the timetable has no owner: "Invalid TimeTable...Cannot be Updated"
    NoTime,     // the cell has no day or period title: nothing written
    Failed,     // the database refused the write: error holds its words
};
struct CellResult {
    CellOutcome outcome = CellOutcome::Left;
    std::optional<CDbError> error;
};

// A tutor or room leaves the lessons it shares with a class or with the other of the two,
// at the time (every time when day and period are empty). A class keeps its own lessons.
void TakeOwnerOutOfLessons(SlotStore& store, TimetableKind kind, int ownerId, const QString& day = {},
                           const QString& period = {});
// The owner's whole row at the row's time: rewritten when there is one, added otherwise.
// The row carries the owner in its own column. Raises CDbError.
CellOutcome WriteRow(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref, const SlotRow& row);
// Marks each cell with the special ID (break, lunch, unavailable, free), each cell whole or
// not at all; a failed cell is reported and the rest still written.
QList<CellResult> MarkCells(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                            const QList<SlotTime>& cells, int specialId);
// Sets a lunch column over the cells (every day of one period), booked cells left; or
// removes it, freeing only its lunch cells.
QList<CellResult> SetLunchColumn(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                                 const QList<SlotTime>& cells, bool remove);
// Erases the owner's rows at each cell, each cell whole or not at all; another timetable's
// lesson loses only this owner. A cell without a day or period title is left alone; a
// failed cell is reported and the rest still erased.
QList<CellResult> EraseCells(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                             const QList<SlotTime>& cells);
// The timetable's bookings, titles and row, whole or not at all; the classes keep their
// lessons that a deleted tutor or room timetable shared.
void DeleteTimetable(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref);

// Which placement takes which line of a pasted cell, in the order they run.
enum class PasteItem { Tutor, Subject, Room, Class };
struct PasteStep {
    int line;   // 1, 2 or 3
    PasteItem item;
};
std::array<PasteStep, 3> PasteSteps(TimetableKind kind);

}  // namespace SlotEdits
