#include "model/SlotEdits.h"

#include "data/DbTransaction.h"
#include "model/TimetableStore.h"

namespace SlotEdits {

QString OwnerColumn(TimetableKind kind)
{
    return CTimetableStore::OwnerColumn(TimetableKindText(kind));
}

void TakeOwnerOutOfLessons(SlotStore& store, TimetableKind kind, int ownerId, const QString& day,
                           const QString& period)
{
    if (kind == TimetableKind::Class)
        return;
    const bool tutor = kind == TimetableKind::Tutor;
    store.TakeOwnerOutOfLessons(tutor ? "TutorID" : "RoomID", tutor ? "RoomID" : "TutorID", ownerId, day, period);
}

CellOutcome WriteRow(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref, const SlotRow& row)
{
    // A row without an owner or without a time would be a booking of no one at no time.
    if (ref.ownerId <= 1)
        return CellOutcome::NoOwner;
    if (row.day.isEmpty() || row.period.isEmpty())
        return CellOutcome::NoTime;
    // The windows follow whatever part of the write was stored.
    editor.Changed({row.day, row.period}, ref.id);
    // A mark in a tutor's or room's window replaces only that owner's part of a lesson.
    TakeOwnerOutOfLessons(store, ref.kind, ref.ownerId, row.day, row.period);
    const QString column = OwnerColumn(ref.kind);
    if (store.OwnerRowCount(column, ref.ownerId, row.day, row.period) > 0)
        store.UpdateOwnerRows(column, ref.ownerId, row);
    else
        store.InsertRow(row);
    return CellOutcome::Written;
}

namespace {

SlotRow OwnRow(const TimetableRef& ref, const SlotTime& cell, int specialId)
{
    SlotRow row;
    if (ref.kind == TimetableKind::Class)
        row.classId = ref.ownerId;
    else if (ref.kind == TimetableKind::Tutor)
        row.tutorId = ref.ownerId;
    else
        row.roomId = ref.ownerId;
    row.day = cell.first;
    row.period = cell.second;
    row.specialId = specialId;
    return row;
}

CellResult TryWrite(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref, const SlotTime& cell,
                    int specialId)
{
    try {
        // One cell is one change: the owner taken out of a shared lesson and its mark go
        // in together or not at all.
        CDbTransaction change(store.Connection());
        const CellOutcome outcome = WriteRow(store, editor, ref, OwnRow(ref, cell, specialId));
        change.Commit();
        return {outcome, std::nullopt};
    } catch (const CDbError& e) {
        return {CellOutcome::Failed, e};
    }
}

}  // namespace

QList<CellResult> MarkCells(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                            const QList<SlotTime>& cells, int specialId)
{
    QList<CellResult> results;
    for (const SlotTime& cell : cells)
        results.append(TryWrite(store, editor, ref, cell, specialId));
    return results;
}

QList<CellResult> SetLunchColumn(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                                 const QList<SlotTime>& cells, bool remove)
{
    const QString column = OwnerColumn(ref.kind);
    QList<CellResult> results;
    for (const SlotTime& cell : cells) {
        const int stored = store.OwnerSpecialId(column, ref.ownerId, cell.first, cell.second).value_or(0);
        if (remove && stored != kLunch)
            results.append({CellOutcome::Left, std::nullopt});
        else if (!remove && stored == kBooked)   // a lunch never deletes a booking
            results.append({CellOutcome::Kept, std::nullopt});
        else
            results.append(TryWrite(store, editor, ref, cell, remove ? kFree : kLunch));
    }
    return results;
}

QList<CellResult> EraseCells(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref,
                             const QList<SlotTime>& cells)
{
    const QString column = OwnerColumn(ref.kind);
    QList<CellResult> results;
    for (const SlotTime& cell : cells) {
        // A cell without both titles is no time of the timetable; an empty time would take
        // the owner out of its lessons at every time.
        if (cell.first.isEmpty() || cell.second.isEmpty()) {
            results.append({CellOutcome::NoTime, std::nullopt});
            continue;
        }
        editor.Changed(cell, ref.id);
        try {
            CDbTransaction change(store.Connection());
            TakeOwnerOutOfLessons(store, ref.kind, ref.ownerId, cell.first, cell.second);
            store.DeleteOwnerRowAt(column, ref.ownerId, cell.first, cell.second);
            change.Commit();
            results.append({CellOutcome::Written, std::nullopt});
        } catch (const CDbError& e) {
            results.append({CellOutcome::Failed, e});
        }
    }
    return results;
}

void DeleteTimetable(SlotStore& store, CTimetableEditor& editor, const TimetableRef& ref)
{
    CDbTransaction deletion(store.Connection());
    TakeOwnerOutOfLessons(store, ref.kind, ref.ownerId);
    store.DeleteOwnerRows(OwnerColumn(ref.kind), ref.ownerId);
    store.DeleteTimetableRows(ref.id);
    deletion.Commit();
    editor.ChangedEverywhere(ref.id);
}

std::array<PasteStep, 3> PasteSteps(TimetableKind kind)
{
    switch (kind) {
    case TimetableKind::Tutor: return {{{3, PasteItem::Room}, {1, PasteItem::Class}, {2, PasteItem::Subject}}};
    case TimetableKind::Room: return {{{1, PasteItem::Tutor}, {2, PasteItem::Subject}, {3, PasteItem::Class}}};
    case TimetableKind::Class: break;
    }
    return {{{1, PasteItem::Tutor}, {2, PasteItem::Subject}, {3, PasteItem::Room}}};
}

}  // namespace SlotEdits
