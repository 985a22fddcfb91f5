/*
 * Collects the times and timetables that running writes change and hands them to the listeners as
 * one set when the outermost write ends. Begin and End count the nesting, Changed and
 * ChangedEverywhere fill the pending set, and Flush or TakePending empties it. Check stands apart
 * and touches none of this state.
 */
#include "model/TimetableEditor.h"

#include "model/TimetableStore.h"

#include <utility>

QString WriteGuard::Refusal() const
{
    return editable && timetableId <= 0 ? CTimetableEditor::kTimetableGone : QString();
}

WriteGuard CTimetableEditor::Check(const CTimetableStore& timetables, const TimetableRef& ref, bool reportWindow)
{
    WriteGuard guard;
    if (reportWindow)
        return guard;
    guard.editable = true;
    // A missing timetable becomes 0, which IsWritable rejects and Refusal turns into its text.
    guard.timetableId = timetables.TimetableOfOwner(TimetableKindText(ref.kind), ref.ownerId).value_or(0);
    return guard;
}

void CTimetableEditor::End()
{
    // An End without a Begin does nothing. With two nested writes the depth goes 2, 1, 0 and only
    // the last step flushes.
    if (m_depth > 0 && --m_depth == 0)
        Flush();
}

void CTimetableEditor::Note(int timetableId)
{
    if (timetableId > 0)
        m_pending.timetables.insert(timetableId);
}

void CTimetableEditor::Changed(const SlotTime& time, int timetableId)
{
    m_pending.times.insert(time);
    Note(timetableId);
}

void CTimetableEditor::ChangedEverywhere(int timetableId)
{
    m_pending.everyTime = true;
    Note(timetableId);
}

bool CTimetableEditor::Flush()
{
    if (m_depth > 0 || m_pending.IsEmpty())
        return false;
    // Emptied before the listeners run, so a change made by one of them starts a new set.
    const SlotChanges changes = TakePending();
    // A listener may add or drop listeners; the ones there when the write ended are told.
    const std::map<int, Listener> listeners = m_listeners;
    for (const auto& [key, listener] : listeners)
        listener(changes);
    return true;
}

SlotChanges CTimetableEditor::TakePending() { return std::exchange(m_pending, {}); }

int CTimetableEditor::AddListener(Listener listener)
{
    const int key = m_nextKey++;
    m_listeners.emplace(key, std::move(listener));
    return key;
}

void CTimetableEditor::RemoveListener(int key) { m_listeners.erase(key); }
