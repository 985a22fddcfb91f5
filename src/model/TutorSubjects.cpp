/*
 * Keeps the links between tutors and subjects: Teaches walks the tutor's rows until one bears the
 * subject, while Allot inserts without looking, so Teaches is the test for an existing pair.
 */
#include "model/TutorSubjects.h"

#include "data/AdoRecordset.h"

bool TutorSubjects::Teaches(CAdoConnection& connection, int tutorId, int subjectId)
{
    CAdoRecordset rs(connection);
    rs.Open("SELECT * FROM QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB WHERE TutorID = %d", tutorId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetInt(QStringLiteral("SubjectID")) == subjectId)
            return true;
    }
    return false;
}

void TutorSubjects::Allot(CAdoConnection& connection, int tutorId, int subjectId)
{
    CAdoRecordset rs(connection);
    rs.Open("INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (%d, %d)", tutorId, subjectId);
}
