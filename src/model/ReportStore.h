#pragma once
// The reads of the tutor capacity and department reports. Every call runs on the given
// connection and raises CDbError as the recordset does.
#include <QList>
#include <QString>
#include <QStringList>

class CAdoConnection;

struct TutorRow {
    int m_nId = 0;
    QString m_strName;
};

struct TutorCapacity {
    QString m_strName;
    int m_nMinutes = 0;
};

class CReportStore {
public:
    explicit CReportStore(CAdoConnection& db) : m_db(db) {}

    // Every tutor but the placeholder (ID 1), in table order.
    QList<TutorRow> Tutors() const;
    // The ID of the tutor bearing each name (compared as the Name column compares; the
    // first by ID where two bear it), in one read of the tutors; 0 for a name none bears.
    QList<int> TutorIdsOfNames(const QStringList& names) const;
    // The same tutors, each with the total minutes of the tutor's bookings.
    QList<TutorCapacity> TutorCapacities() const;

private:
    CAdoConnection& m_db;
};
