#pragma once
// The limit of opening a class timetable: what the window shows, read by one joined SELECT
// straight on SQLite and put into a stock QTableWidget, sized to its contents. Nothing of
// the program's layers runs; the time our open takes over this one is their cost.
class BareSqlite;
class QTableWidget;

namespace College {

// Fills the table with the class's timetable (days as rows, periods as columns, a booking's
// tutor, subject and room in its cell); the number of booked cells shown.
int FillStockTimetable(BareSqlite& db, int classId, QTableWidget& table);

}  // namespace College
