#include "masterdata/MasterDataCascade.h"

#include "data/AdoRecordset.h"
#include "data/DbTransaction.h"
#include "masterdata/MasterNames.h"

namespace MasterDataCascade {

namespace {

// The column that holds a row of the kind, in the timetable and slot tables alike.
const char* OwnerColumn(ItemBarSection kind)
{
    switch (kind) {
    case ItemBarSection::Class: return "ClassID";
    case ItemBarSection::Room: return "RoomID";
    case ItemBarSection::Tutor: return "TutorID";
    case ItemBarSection::Subject: break;
    }
    return "SubjectID";
}

void DeleteOwnedTimetable(ItemBarSection kind, int id, DeleteOutcome& outcome)
{
    const int timetable = FirstOwnedTimetable(kind, id);
    if (timetable < 0)
        return;
    DeleteTimetable(timetable);
    outcome.deletedTimetable = timetable;
}

void DeleteTaughtBy(const char* column, int id)
{
    CAdoRecordset rs;
    rs.Open("Delete from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where %s=%d", column, id);
}

void RepointSlots(ItemBarSection kind, int id)
{
    CAdoRecordset rs;
    rs.Open("Update QX_TT_SLOT_TB set %s=1 where %s=%d", OwnerColumn(kind), OwnerColumn(kind), id);
}

void DeleteMasterRow(ItemBarSection kind, int id)
{
    CAdoRecordset rs;
    rs.Open("Delete from %s where ID=%d", MasterNames::TableOf(kind), id);
}

}  // namespace

QString DeleteQuestion(ItemBarSection kind, int id, const QString& question)
{
    const int lessons = id > 1 ? MasterNames::LessonCount(OwnerColumn(kind), id) : 0;
    if (lessons == 0)
        return question;
    if (kind == ItemBarSection::Class)
        return QStringLiteral("%1\n%2 lesson(s) of this class will be deleted from the timetables.")
            .arg(question)
            .arg(lessons);
    return QStringLiteral("%1\n%2 lesson(s) will lose their %3.")
        .arg(question)
        .arg(lessons)
        .arg(MasterNames::KindWord(kind).toLower());
}

int FirstOwnedTimetable(ItemBarSection kind, int ownerId)
{
    CAdoRecordset rs;
    rs.Open("Select ID from QX_TT_TIMETABLEVIEW_TB where %s=%d", OwnerColumn(kind), ownerId);
    return rs.IsEOF() ? -1 : rs.GetInt(QStringLiteral("ID"));
}

void DeleteTimetable(int timetableId)
{
    CAdoRecordset periods;
    periods.Open("Delete from QX_TT_XTITLE_TB where TimeTableViewID=%d", timetableId);
    CAdoRecordset days;
    days.Open("Delete from QX_TT_YTITLE_TB where TimeTableViewID=%d", timetableId);
    CAdoRecordset view;
    view.Open("Delete from QX_TT_TIMETABLEVIEW_TB where ID=%d", timetableId);
}

DeleteOutcome DeleteRow(ItemBarSection kind, int id, const std::function<void()>& timetableDeleted)
{
    DeleteOutcome outcome;
    // Every slot and timetable points at the placeholder for what it does not fill.
    if (id <= 1)
        return outcome;
    // The row goes with its whole cascade or not at all; the windows hear of it once it is stored.
    CDbTransaction change;
    switch (kind) {
    case ItemBarSection::Class: {
        DeleteOwnedTimetable(kind, id, outcome);
        CAdoRecordset bookings;
        bookings.Open("Delete from QX_TT_SLOT_TB where ClassID=%d", id);
        break;
    }
    case ItemBarSection::Room:
        DeleteOwnedTimetable(kind, id, outcome);
        RepointSlots(kind, id);
        break;
    case ItemBarSection::Subject:
        DeleteTaughtBy("SubjectID", id);
        RepointSlots(kind, id);
        break;
    case ItemBarSection::Tutor:
        DeleteTaughtBy("TutorID", id);
        DeleteOwnedTimetable(kind, id, outcome);
        RepointSlots(kind, id);
        break;
    }
    DeleteMasterRow(kind, id);
    change.Commit();
    if (outcome.deletedTimetable >= 0 && timetableDeleted)
        timetableDeleted();
    return outcome;
}

}  // namespace MasterDataCascade
