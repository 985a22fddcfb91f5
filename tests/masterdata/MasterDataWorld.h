#pragma once
// A college for the master-data tests: names in every master table, a class, a room and
// a tutor timetable with their day and period titles, and bookings in the slot table.
// Rows go in through the test's own connection.
#include "support/AppFixture.h"

#include <QString>
#include <QStringList>
#include <functional>

class QListWidget;
class QWidget;

namespace masterdata_test {

class MasterDataWorld : public AppFixture {
protected:
    void SetUp() override;

    int AddNamed(const char* table, const QString& name);
    void Teaches(int tutorId, int subjectId);
    // A timetable row of the kind with two day titles and two period titles.
    int AddTimetable(const QString& kind, const QString& name, const char* ownerColumn, int ownerId);
    void AddSlot(int subject, int klass, int tutor, int room, const QString& period, const QString& day);

    int Count(const QString& tableAndCondition) const { return db.Count(tableAndCondition); }
    // The timetable's day and period title rows together.
    int TitleRows(int timetableId) const;
    // The values of a column of the slot table, in ascending order.
    QList<int> SlotColumn(const char* column) const;

    int class1A = 0, class2B = 0;
    int roomLab = 0, roomHall = 0;
    int smith = 0, jones = 0;
    int maths = 0, art = 0;
    int classTt = 0, roomTt = 0, tutorTt = 0;
};

QStringList Names(const QListWidget* list);
// Runs the action once the next modal dialog is up; a dialog the action left open is
// cancelled, so a test never hangs on it.
void WhenModal(std::function<void(QWidget*)> action);
// Sends a key press and release to a widget.
void PressKey(QWidget* widget, int key);

}  // namespace masterdata_test
