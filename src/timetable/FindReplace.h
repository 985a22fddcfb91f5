#pragma once
// Find and Replace over the cells of a timetable window. Find selects the first cell with
// a line equal to a text, case ignored; Replace puts another tutor, room, class or subject
// into every cell that shows the chosen one, each cell through its placement routine so
// every clash is refused, and reports the refused cells together at the end.
#include "model/TimetableKind.h"

#include <QList>
#include <QString>
#include <optional>

class CSkedraView;
class QWidget;

class CFindReplace {
public:
    // The commands of the main window. With a timetable window active they work on it;
    // without one the dialog is still shown and its answer is left unused.
    static void OnEditFind(QWidget* parent);
    static void OnEditReplace(QWidget* parent);

    // Which line of a cell holds an item of this kind ("Tutor", "Room", "Class",
    // "Subject") in a timetable of this kind; none when such a timetable shows no such item.
    enum class Line { First, Second, Rest };
    static std::optional<Line> LineOf(const QString& itemKind, std::optional<TimetableKind> timetableKind);

    explicit CFindReplace(CSkedraView& view);

    // Selects the first matching cell alone; false (and the "Cannot Find" box) when none.
    bool Find(const QString& text);
    // Replaces by the kind's routine and reports each refused cell with its own reason,
    // named by its day and period. A name replaced by itself changes nothing and says so.
    void Replace(const QString& itemKind, const QString& find, const QString& replace);

    // Each replaces in every cell and leaves the refused cells in the view's list; false
    // only after an unexpected failure.
    bool ReplaceTutor(const QString& find, const QString& replace);
    bool ReplaceRoom(const QString& find, const QString& replace);
    bool ReplaceClass(const QString& find, const QString& replace);
    bool ReplaceSubject(const QString& find, const QString& replace);

private:
    using PlaceFn = bool (*)(const QString& name, int row, int column);
    bool ReplaceItems(const QString& itemKind, PlaceFn place, const QString& find, const QString& replace);
    bool ReplaceCell(PlaceFn place, const QString& replace, int row, int column);
    void ReportRefusedCells(const QString& itemKind);
    QString CellNames(int code) const;

    // A refused cell and the result code its placement left (0: no reason to report,
    // such as a failed write whose own error was already shown).
    struct Refusal {
        int row;
        int column;
        int code;
    };
    CSkedraView& m_view;
    QList<Refusal> m_refusals;
};
