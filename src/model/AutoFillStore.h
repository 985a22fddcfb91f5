#pragma once
// What auto-fill reads and writes besides the master data: how many cells the class
// timetable offers, and the class's slot rows it books. Every failure raises CDbError.
#include <QList>
#include <QString>

class CAdoConnection;

// The cells of a timetable and how many of them its class has booked or marked.
struct PeriodFigures {
    int periods = 0;
    int days = 0;
    int occupied = 0;   // bookings and break, lunch and unavailable marks

    int Free() const { return periods * days - occupied; }
};

// An ID column of a slot row and the ID it is set to.
enum class SlotColumn { Subject, Tutor, Room };
struct SlotAssignment {
    SlotColumn column;
    int id;
};

// The slot row of a class at one day and period (their titles).
struct ClassTime {
    int classId = 0;
    QString day;
    QString period;
};

class AutoFillStore {
public:
    explicit AutoFillStore(CAdoConnection& connection) : m_connection(connection) {}

    // Raises when the timetable's row is gone.
    PeriodFigures Figures(int timetableId) const;

    // Sets the values in the class's row at that time and makes the row a booking of that
    // duration; the row's other ID columns keep theirs.
    void UpdateBooking(const ClassTime& time, const QList<SlotAssignment>& values, int duration) const;
    // A new booking row of the class at that time with the values.
    void InsertBooking(const ClassTime& time, const QList<SlotAssignment>& values, int duration) const;

private:
    int Count(const char* format, int id) const;

    CAdoConnection& m_connection;
};
