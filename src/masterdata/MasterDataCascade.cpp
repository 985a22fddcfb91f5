/*
 * Words the delete question and runs the delete through a MasterStore, turning its empty results
 * into -1. Nothing is caught here, so a database failure reaches the calling page.
 */
#include "masterdata/MasterDataCascade.h"

#include "masterdata/MasterNames.h"

namespace MasterDataCascade {

QString DeleteQuestion(ItemBarSection kind, int id, const QString& question)
{
    // ID 1 is the placeholder and -1 a missing name; neither is looked up, and both count as 0
    // lessons.
    const int lessons = id > 1 ? MasterNames::Store().LessonCount(MasterNames::MasterOf(kind), id) : 0;
    if (lessons == 0)
        return question;
    if (kind == ItemBarSection::Class)
        return QStringLiteral("%1\n%2 lesson(s) of this class will be deleted from the timetables.")
            .arg(question)
            .arg(lessons);
    // Three booked lessons of a subject add the line "3 lesson(s) will lose their subject."
    return QStringLiteral("%1\n%2 lesson(s) will lose their %3.")
        .arg(question)
        .arg(lessons)
        .arg(MasterNames::KindWord(kind).toLower());
}

int FirstOwnedTimetable(ItemBarSection kind, int ownerId)
{
    return MasterNames::Store().FirstOwnedTimetable(MasterNames::MasterOf(kind), ownerId).value_or(-1);
}

DeleteOutcome DeleteRow(ItemBarSection kind, int id, const std::function<void()>& timetableDeleted)
{
    DeleteOutcome outcome;
    // The windows hear of a deleted timetable once the whole cascade is stored.
    outcome.deletedTimetable = MasterNames::Store().Delete(MasterNames::MasterOf(kind), id).value_or(-1);
    if (outcome.deletedTimetable >= 0 && timetableDeleted)
        timetableDeleted();
    return outcome;
}

}  // namespace MasterDataCascade
