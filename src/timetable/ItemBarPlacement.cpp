/*
 * Carries a name chosen in the bar into the focused cell through the section's CPlacement routine,
 * then turns the result code left behind into a message or a question. The code travels through
 * the application's m_AutoFill.m_nResult, so Place clears it before the call and Report clears it
 * again once it has handled it. A yes to the subject question records the subject for the tutor of
 * the focused cell and runs the placement once more.
 */
#include "timetable/ItemBarPlacement.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/MasterStore.h"
#include "model/TutorSubjects.h"
#include "platform/PlatformServices.h"
#include "timetable/Placement.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableWindows.h"

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");

int FocusRow() { return CTimetableWindows::GetFocusRow(); }
int FocusColumn() { return CTimetableWindows::GetFocusColumn(); }

bool CallPlacement(ItemBarSection section, const QString& name, int row, int column)
{
    switch (section) {
    case ItemBarSection::Subject: return CPlacement::PlaceSubject(name, row, column);
    case ItemBarSection::Class: return CPlacement::PlaceClassKeepingLessons(name, row, column);
    case ItemBarSection::Room: return CPlacement::PlaceRoom(name, row, column);
    case ItemBarSection::Tutor: return CPlacement::PlaceTutor(name, row, column);
    }
    return false;
}

int& ResultCode() { return CSkedraApp::Get().m_AutoFill.m_nResult; }

void Show(const QString& text, QObject* owner, Platform::Icon icon = Platform::Icon::None)
{
    Platform::Message(text, icon, Platform::Buttons::Ok, owner);
}

}  // namespace

void CItemBarPlacement::Place(ItemBarSection section, const QString& name)
{
    CSkedraApp& app = CSkedraApp::Get();
    if (app.m_arrOpenTitles.isEmpty()) {
        Show(QStringLiteral("No TimeTable is open"), m_owner, Platform::Icon::Information);
        return;
    }
    const int row = FocusRow();
    const int column = FocusColumn();
    // Usable cells start at 1 in both directions: row 0, column 3 asks for a position, while row
    // 1, column 1 goes on.
    if (row < 1 || column < 1) {
        Show(QStringLiteral("Please Select A Position"), m_owner);
        return;
    }
    if (name.isEmpty())
        return;   // nothing selected in the list: nothing to place
    // A code left by paste or auto-fill must not be reported as this placement's.
    ResultCode() = 0;
    // Placing a class can move the activation; the bar then shows the sections of the
    // view the user was working in.
    const QPointer<CSkedraView> activeBefore = app.m_pActiveView;
    // The returned bool is dropped, because Report works from the result code alone.
    CallPlacement(section, name, row, column);
    Report(section, name);
    // The QPointer turns null if the view was destroyed during the placement; the activation is
    // then left as it stands.
    if (section == ItemBarSection::Class && activeBefore) {
        app.m_pActiveView = activeBefore;
        activeBefore->UpdateItemBar();
    }
}

void CItemBarPlacement::Report(ItemBarSection section, const QString& name)
{
    int& code = ResultCode();
    if (section == ItemBarSection::Subject) {
        if (code != 1)
            return;
        // Cleared before the question, because a yes runs the placement again and that run can set
        // a code of its own.
        code = 0;
        if (Platform::Ask(QString::fromUtf8(kItemBarSubjectQuestion), m_owner) == Platform::Answer::Yes
            && !AllotSubjectToTutor(name))
            Show(QStringLiteral("Cannot Add this Subject"), m_owner);
        return;
    }
    // A code without a text for this section stays in the shared field; one that has a text is
    // zeroed before it is shown.
    const QString text = ItemBarResultMessage(section, code);
    if (text.isEmpty())
        return;
    code = 0;
    Show(text, m_owner);
}

bool CItemBarPlacement::AllotSubjectToTutor(const QString& subject)
{
    try {
        const int row = FocusRow();
        const int column = FocusColumn();
        CAdoConnection& db = *CAdoRecordset::DefaultConnection();
        const MasterStore master(db);
        const std::optional<int> subjectId = master.IdOf(MasterTable::Subject, subject);
        // Both IDs must be found before anything is written, so an unknown subject or tutor name
        // returns false with no allotment made.
        if (!subjectId)
            return false;
        const std::optional<int> tutorId = master.IdOf(MasterTable::Tutor, GetTutorAtPosition(row, column));
        if (!tutorId)
            return false;
        // Stored before the placement, so that its rule already finds the subject among the
        // tutor's. The true returned below stands for the allotment; what the placement returned
        // is not passed on.
        TutorSubjects::Allot(db, *tutorId, *subjectId);
        CallPlacement(ItemBarSection::Subject, subject, row, column);
        return true;
    } catch (const CDbError& error) {
        Show(error.Description(), m_owner);
    } catch (...) {
        Show(kUnknownError, m_owner);
    }
    return false;
}

QString CItemBarPlacement::GetTutorAtPosition(int row, int column)
{
    try {
        // The kind comes from the active view: a window caption can read like a tutor
        // timetable's without being one (a class or department named so).
        const CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
        if (view && view->m_settings.ViewBy == QLatin1String("Tutor"))
            return view->m_settings.Name;
        return CTimetableWindows::GetCellFirstLine(row, column);
    } catch (const CDbError& error) {
        Show(error.Description(), m_owner);
    } catch (...) {
        Show(kUnknownError, m_owner);
    }
    return {};
}

QString CItemBarPlacement::ActiveTimetableKind()
{
    const CSkedraApp& app = CSkedraApp::Get();
    // The timetable's row decides whether there is a kind at all. Only when it gives one does the
    // active view's ViewBy replace it, so an empty result stays empty even with a view open.
    QString kind = CTimetableLookups::GetTimetableViewBy(app.m_nTimetableId);
    if (!kind.isEmpty() && app.m_pActiveView)
        kind = app.m_pActiveView->m_settings.ViewBy;
    return kind;
}

void CItemBarPlacement::FocusActiveGrid()
{
    TimetableHooks::FocusActiveGrid();
}
