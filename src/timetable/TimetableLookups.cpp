/*
 * Answers questions about a timetable from its row in the database, reading it anew on each call.
 * Exceptions raised while reading are caught here: a text then comes back empty and an ID as -1,
 * with a message if it was a database error.
 */
#include "timetable/TimetableLookups.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "timetable/TimetableMessage.h"
#include "timetable/CellText.h"

namespace {

// A database error is shown whatever reportMissing says; the flag decides just whether a missing
// row is reported.
QString ReadTimetableField(int id, const QString& field, bool reportMissing, const QString& missingText)
{
    try {
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", id);
        if (rs.IsEOF()) {
            if (reportMissing)
                TimetableMessage::Show(missingText);
            return {};
        }
        return rs.GetString(field);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
    }
    return {};
}

}  // namespace

QString CTimetableLookups::GetTimetableViewBy(int id)
{
    return ReadTimetableField(id, QStringLiteral("ViewBy"), false, {});
}

QString CTimetableLookups::GetTimetableName(int id)
{
    return ReadTimetableField(id, QStringLiteral("Name"), true,
                              QStringLiteral("Error while retrieving Name of TimeTable"));
}

int CTimetableLookups::GetTimetableIdByQuery(const QString& statement)
{
    try {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
        if (rs.IsEOF()) {
            TimetableMessage::Show(QStringLiteral("Error while retrieving ID from TimeTable"));
            return -1;
        }
        return rs.GetInt(QStringLiteral("ID"));
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
    }
    return -1;
}

// Reads the kind first, since it decides which column holds the owner. For a Tutor timetable with
// TutorID 7 the result is 7 if the tutor table still has that ID; with TutorID 1 it is -1 without
// a second query.
int CTimetableLookups::GetTimetableOwnerId(int id)
{
    try {
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", id);
        if (rs.IsEOF())
            return -1;
        const QString column = CellText::OwnerColumn(rs.GetString(QStringLiteral("ViewBy")));
        if (column.isEmpty())
            return -1;
        const int owner = rs.GetInt(column);
        if (owner <= 1)
            return -1;   // 1 is the placeholder: no owner
        // An owner deleted from its master table is no owner either.
        CAdoRecordset master;
        master.Open("SELECT ID FROM %s WHERE ID = %d", CellText::OwnerTable(rs.GetString(QStringLiteral("ViewBy"))), owner);
        return master.IsEOF() ? -1 : owner;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
    }
    return -1;
}
