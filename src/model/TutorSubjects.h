#pragma once
// Which subjects each tutor teaches (QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB), as the placements
// test and the item bar records it. Every failure raises CDbError.
class CAdoConnection;

namespace TutorSubjects {

bool Teaches(CAdoConnection& connection, int tutorId, int subjectId);
void Allot(CAdoConnection& connection, int tutorId, int subjectId);

}  // namespace TutorSubjects
