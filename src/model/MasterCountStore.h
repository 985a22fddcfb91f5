#pragma once
// How many real tutors and rooms the database holds (the placeholder row, ID 1, is none).
// Raises CDbError as the recordset does.
class CAdoConnection;

class CMasterCountStore {
public:
    explicit CMasterCountStore(CAdoConnection& db) : m_db(db) {}

    int Tutors() const;
    int Rooms() const;

private:
    CAdoConnection& m_db;
};
