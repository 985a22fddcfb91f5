#pragma once
// The Auto Fill command: the five-page wizard collects subjects (one entry per period to
// fill), rooms, tutors, a fill mode and a group-by into the application's m_AutoFill; on
// Finish three passes fill the current class timetable through CClassSlotFiller. The
// subject pass records the cells it filled; the room and tutor passes give each of them a
// room and a tutor, trying the chosen candidates in turn.
//
// The main window calls Run from its Auto Fill command. The passes are public so that they
// run, and are tested, without the wizard.
#include "app/AppRecords.h"
#include "controls/grid/GridRecords.h"
#include "model/AutoFillRules.h"

#include <QList>
#include <QPointer>

class CAutoFillLookups;
class CClassSlotFiller;
class CSkedraView;
class QWidget;

class CAutoFillRun {
public:
    static constexpr int kGroupByRoom = AutoFillRules::kGroupByRoom;
    static constexpr int kGroupByTutor = AutoFillRules::kGroupByTutor;
    static constexpr int kFillFree = 1;
    static constexpr int kFillOverwrite = 2;

    // The whole command, with the wizard shown modally over parent.
    static void Run(QWidget* parent);

    void OnAutoFill(QWidget* parent);
    // The passes in the order of the application's group-by (rooms first for Room; tutors
    // first for Tutor and for 2; nothing for any other value).
    void RunAutoFill();
    // The run on the given window's timetable (the edge chose it), under the wait cursor.
    void RunAutoFill(CSkedraView* target, const AutoFillSettings& settings);

    // True when the pass ran to its end; false after a failure ("Unknown Error" shown).
    bool AutoFillSubjects(const AutoFillSettings& settings);
    bool AutoFillRooms(const AutoFillSettings& settings);
    bool AutoFillTutors(const AutoFillSettings& settings);

    // The cells the last subject pass filled, in placement order.
    QList<GridCellPos> m_arrFilledCells;

private:
    // A fresh writer for one attempt, reading through the run's lookups (or the pass's
    // own when a pass runs alone).
    CClassSlotFiller Writer(CAutoFillLookups& passLookups) const;
    // The run wrote the class's rows at m_arrFilledCells only; other open windows that
    // show those rows (the timetables of the tutors and rooms placed or cleared there)
    // are told here.
    void TellOtherWindows() const;

    // The window the passes fill: the run's target, or the active one when a pass runs alone.
    CSkedraView* Target() const;

    CAutoFillLookups* m_pRunLookups = nullptr;
    QPointer<CSkedraView> m_pTarget;
};
