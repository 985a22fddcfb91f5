#pragma once
// Delete Old Data: every timetable goes, with its bookings and titles; the master data
// stays. Failures raise CDbError.
class CAdoConnection;

class COldDataStore {
public:
    explicit COldDataStore(CAdoConnection& connection) : m_connection(connection) {}

    // One change: a failure leaves every timetable as it was.
    void DeleteAllTimetables() const;

private:
    CAdoConnection& m_connection;
};
