#pragma once
// The one entry every timetable write passes through (placement, marks, clear, cut, paste,
// replace, lunch column, same size, auto-fill). It runs the one guard: a report window is
// never written, and a timetable whose row is gone refuses with the text the edge shows.
// Writes nest (a paste places each line of each cell); the slot rows they changed are told
// once, when the outermost write ends, to every listener (the open windows follow them).
#include "model/TimetableRef.h"

#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <map>

class CTimetableStore;

// A day title and a period title: the cells at that time in every timetable.
using SlotTime = QPair<QString, QString>;

// What a write changed: the timetables it wrote for and the times of the rows it touched.
struct SlotChanges {
    QSet<int> timetables;
    QSet<SlotTime> times;
    bool everyTime = false;   // rows at any time (a deleted timetable, a whole fill)

    bool IsEmpty() const { return !everyTime && times.isEmpty(); }
};

// The guard's answer for one window.
struct WriteGuard {
    bool editable = false;   // a timetable window, no report
    int timetableId = 0;     // the row of the window's owner; 0 when it is gone
    bool IsWritable() const { return editable && timetableId > 0; }
    // What the edge shows when the write is refused; empty for a report window.
    QString Refusal() const;
};

class CTimetableEditor {
public:
    using Listener = std::function<void(const SlotChanges&)>;

    static inline const QString kTimetableGone = QStringLiteral("Invalid TimeTable...Cannot be Updated");

    // The guard: looks the owner's timetable row up in the store (one read); a report
    // window reads nothing. Raises CDbError as the store does.
    static WriteGuard Check(const CTimetableStore& timetables, const TimetableRef& ref, bool reportWindow);

    // Held while a write runs; the outermost one's end tells the listeners.
    void Begin() { ++m_depth; }
    void End();
    bool IsWriting() const { return m_depth > 0; }

    // The rows at this time changed, for this timetable (0 when the writer has none).
    void Changed(const SlotTime& time, int timetableId = 0);
    // Rows at any time changed.
    void ChangedEverywhere(int timetableId = 0);
    // Tells what is pending now, unless a write is still running; false when nothing was.
    bool Flush();
    const SlotChanges& Pending() const { return m_pending; }
    // Hands what is pending to a caller that shows it itself, running write or not.
    SlotChanges TakePending();

    // Returns a key for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int key);

private:
    void Note(int timetableId);

    int m_depth = 0;
    SlotChanges m_pending;
    std::map<int, Listener> m_listeners;
    int m_nextKey = 1;
};

// Holds a write of the editor for as long as it lives.
class CEditorWrite {
public:
    explicit CEditorWrite(CTimetableEditor& editor) : m_editor(editor) { m_editor.Begin(); }
    ~CEditorWrite() { m_editor.End(); }
    CEditorWrite(const CEditorWrite&) = delete;
    CEditorWrite& operator=(const CEditorWrite&) = delete;

private:
    CTimetableEditor& m_editor;
};
