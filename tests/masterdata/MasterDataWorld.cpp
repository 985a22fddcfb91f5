/*
 * Fills the test database with a small college and offers the helpers that tests use to add rows,
 * count them and operate modal dialogs. SetUp inserts the named rows first and keeps their IDs,
 * because the taught subjects, timetables and bookings that follow refer to them. The insert
 * helpers build their SQL as text and read a new ID back as the table's highest.
 */
#include "masterdata/MasterDataWorld.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

namespace masterdata_test {

// The base SetUp must come first, as the inserts need its database connection.
void MasterDataWorld::SetUp()
{
    AppFixture::SetUp();
    class1A = AddNamed("QX_TT_CLASS_TB", "1A");
    class2B = AddNamed("QX_TT_CLASS_TB", "2B");
    roomLab = AddNamed("QX_TT_ROOM_TB", "Lab");
    roomHall = AddNamed("QX_TT_ROOM_TB", "Hall");
    smith = AddNamed("QX_TT_TUTOR_TB", "Smith");
    jones = AddNamed("QX_TT_TUTOR_TB", "Jones");
    maths = AddNamed("QX_TT_SUBJECT_TB", "Maths");
    art = AddNamed("QX_TT_SUBJECT_TB", "Art");
    Teaches(smith, maths);
    Teaches(smith, art);
    Teaches(jones, art);
    // Timetables need not carry their owner's name; the cascades find them by owner ID.
    classTt = AddTimetable("Class", "Form One", "ClassID", class1A);
    roomTt = AddTimetable("Room", "Lab", "RoomID", roomLab);
    tutorTt = AddTimetable("Tutor", "Mr Smith", "TutorID", smith);
    // Class 1A, Smith, Lab and Art get two bookings each; 2B, Jones, Hall and Maths get one each.
    // The cascade tests count on this split, so a changed or added booking alters their expected
    // values.
    AddSlot(maths, class1A, smith, roomLab, "09:00", "Monday");
    AddSlot(art, class1A, jones, roomHall, "10:00", "Monday");
    AddSlot(art, class2B, smith, roomLab, "10:00", "Tuesday");
}

// Apostrophes are doubled, so O'Neil is written as 'O''Neil'. Both arguments are filled in by one
// arg() call, which keeps a "%1" inside a name from being replaced. The highest ID is the new
// row's as long as IDs grow and nothing else inserts in between.
int MasterDataWorld::AddNamed(const char* table, const QString& name)
{
    QString quoted = name;
    quoted.replace('\'', "''");
    db.Exec(QStringLiteral("insert into %1 (Name) values ('%2')").arg(table, quoted));
    return db.Scalar(QStringLiteral("select max(ID) from %1").arg(table)).toInt();
}

void MasterDataWorld::Teaches(int tutorId, int subjectId)
{
    db.Exec(QStringLiteral("insert into QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) values (%1, %2)")
                .arg(tutorId)
                .arg(subjectId));
}

// ownerColumn decides which ID column links the timetable to its owner, and it has to suit kind:
// "Room" goes with "RoomID". The name is free and need not match the owner's.
int MasterDataWorld::AddTimetable(const QString& kind, const QString& name, const char* ownerColumn, int ownerId)
{
    db.Exec(QStringLiteral("insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, %1, Style) values ('%2', '%3', %4, "
                           "'Pastel Blue')")
                .arg(ownerColumn, kind, QString(name).replace('\'', "''"))
                .arg(ownerId));
    const int id = db.Scalar(QStringLiteral("select max(ID) from QX_TT_TIMETABLEVIEW_TB")).toInt();
    for (const char* day : {"Monday", "Tuesday"})
        db.Exec(QStringLiteral("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%1, '%2')").arg(id).arg(day));
    for (const char* period : {"09:00", "10:00"})
        db.Exec(QStringLiteral("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%1, '%2', 60)")
                    .arg(id)
                    .arg(period));
    return id;
}

void MasterDataWorld::AddSlot(int subject, int klass, int tutor, int room, const QString& period, const QString& day)
{
    db.Exec(QStringLiteral("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, "
                           "SpecialID) values (%1, %2, %3, %4, '%5', '%6', 60, 5)")
                .arg(subject)
                .arg(klass)
                .arg(tutor)
                .arg(room)
                .arg(period, day));
}

// Gives 4 for a timetable fresh from AddTimetable, and 0 only when both title tables have been
// cleared.
int MasterDataWorld::TitleRows(int timetableId) const
{
    return db.Count(QStringLiteral("QX_TT_XTITLE_TB where TimeTableViewID=%1").arg(timetableId))
           + db.Count(QStringLiteral("QX_TT_YTITLE_TB where TimeTableViewID=%1").arg(timetableId));
}

QList<int> MasterDataWorld::SlotColumn(const char* column) const
{
    QList<int> values;
    const int rows = db.Count(QStringLiteral("QX_TT_SLOT_TB"));
    // Scalar yields one value, so each row takes its own query with a growing offset. Sorting by
    // the selected column keeps the offsets consistent, and equal values are kept: two bookings on
    // ID 1 give 1 twice.
    for (int row = 0; row < rows; ++row)
        values << db.Scalar(QStringLiteral("select %1 from QX_TT_SLOT_TB order by %1 limit 1 offset %2")
                                .arg(column)
                                .arg(row))
                      .toInt();
    return values;
}

// Keeps the row order, so comparing the result with a list also checks the sorting. The list must
// not be null.
QStringList Names(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

void WhenModal(std::function<void(QWidget*)> action)
{
    // A zero timer fires once an event loop runs, which is that of the dialog opened next. Call
    // this before the blocking call, and keep whatever the action captures by reference alive
    // until then.
    QTimer::singleShot(0, [action] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog) << "no modal dialog came up";
        action(dialog);
        // The QPointer turns null if the action destroyed the dialog, and a closed one is no
        // longer visible; in both cases nothing is rejected.
        if (auto* open = qobject_cast<QDialog*>(dialog.data()); open && open->isVisible())
            open->reject();
    });
}

void PressKey(QWidget* widget, int key)
{
    // sendEvent delivers at once, so the effects are there on return, and it takes no ownership,
    // so stack events will do. The events carry no text, so they suit key handling and not typing.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace masterdata_test
