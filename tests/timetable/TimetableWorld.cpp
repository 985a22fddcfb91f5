/*
 * Builds the small college that the timetable tests run against and gives them the means to open,
 * close and inspect windows on it. SetUp writes the owners and their timetables to the database
 * and keeps the new ids in the fixture's members, which the tests then use for opening windows and
 * looking up slots. Windows live in an MDI area that is also published through app, so the area
 * must exist before a timetable is opened and must be empty before it goes away. Slots are read
 * back straight from the table, independently of what a grid shows.
 */
#include "TimetableWorld.h"

#include "data/SqlText.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>

namespace timetable_test {

namespace {
QString Quoted(const QString& text) { return QLatin1Char('\'') + QuoteSqlString(text) + QLatin1Char('\''); }
}  // namespace

// The order matters: the base fixture comes first, then the area, then the named owners, whose ids
// the timetable rows at the end refer to.
void TimetableWorld::SetUp()
{
    AppFixture::SetUp();
    area = std::make_unique<QMdiArea>();
    area->resize(900, 700);
    area->show();
    app->m_pMdiArea = area.get();
    app->SetCollegeName(QStringLiteral("Hill College"));
    class1A = AddNamed("QX_TT_CLASS_TB", QStringLiteral("1A"));
    class1B = AddNamed("QX_TT_CLASS_TB", QStringLiteral("1B"));
    smith = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Smith"));
    jones = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Jones"));
    roomR1 = AddNamed("QX_TT_ROOM_TB", QStringLiteral("R1"));
    roomR2 = AddNamed("QX_TT_ROOM_TB", QStringLiteral("R2"));
    maths = AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("Maths"));
    art = AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("Art"));
    Teaches(smith, maths);
    Teaches(jones, art);
    classTt = AddTimetable(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    tutorTt = AddTimetable(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    roomTt = AddTimetable(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
}

// The reverse of SetUp: windows close while app and area are still there, and app drops its
// pointer before the area is destroyed.
void TimetableWorld::TearDown()
{
    CloseAll();
    app->m_pMdiArea = nullptr;
    area.reset();
    AppFixture::TearDown();
}

// Reads the new id back as the highest one in the table, which holds because nothing else inserts
// between the two statements. The table name goes in as it is, the name as a quoted literal.
int TimetableWorld::AddNamed(const char* table, const QString& name)
{
    db.Exec(QStringLiteral("INSERT INTO %1 (Name) VALUES (%2)").arg(QLatin1String(table), Quoted(name)));
    return db.Scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(QLatin1String(table))).toInt();
}

void TimetableWorld::Teaches(int tutorId, int subjectId)
{
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (%1, %2)")
                .arg(tutorId)
                .arg(subjectId));
}

int TimetableWorld::AddTimetable(const QString& kind, const QString& name, int ownerId, const QStringList& days,
                                 const QStringList& periods)
{
    // The kind is stored as ViewBy and also selects the owner column: "Class" fills ClassID,
    // "Room" fills RoomID. It must therefore match a column of the table exactly.
    const QString column = kind + QStringLiteral("ID");
    // The three strings are put in together as %1 to %3, which leaves %4 for the owner's id.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, %1, Style, PeriodFont, PeriodFontSize, "
                           "PeriodForeground, ColHeadFont, ColHeadFontSize, ColHeadForeground, RowHeadFont, "
                           "RowHeadFontSize, RowHeadForeground) VALUES (%2, %3, %4, 'Musty', 'Arial', 14, 255, "
                           "'Arial', 12, 65280, 'Arial', 12, 16711680)")
                .arg(column, Quoted(kind), Quoted(name))
                .arg(ownerId));
    const int id = db.Scalar(QStringLiteral("SELECT max(ID) FROM QX_TT_TIMETABLEVIEW_TB")).toInt();
    for (const QString& day : days)
        db.Exec(QStringLiteral("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW) VALUES (%1, %2)").arg(id).arg(Quoted(day)));
    for (const QString& period : periods)
        db.Exec(QStringLiteral("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES (%1, %2, 45)")
                    .arg(id)
                    .arg(Quoted(period)));
    return id;
}

// Returns null when the loader refuses, for instance for a timetable that is already open.
// Otherwise the newly opened window is the active one, and its view is returned.
CSkedraView* TimetableWorld::Open(const QString& kind, const QString& name, int ownerId)
{
    if (!CTimetableLoader::OpenTimetable(name, kind, ownerId))
        return nullptr;
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    // The main window's client area reports each closed window's title; here the test does.
    if (QMdiSubWindow* frame = view ? CTimetableWindows::FrameOf(view) : nullptr) {
        // The title is copied now because by the time destroyed is emitted the widget part of the
        // frame is gone and cannot be asked for it.
        const QString title = frame->windowTitle();
        QObject::connect(frame, &QObject::destroyed, [title] { CTimetableWindows::RemoveOpenTitle(title); });
    }
    return view;
}

void TimetableWorld::CloseAll()
{
    // There is no area if SetUp stopped early. Calling this twice is fine, as happens when a test
    // closes everything itself before TearDown.
    if (!area)
        return;
    area->closeAllSubWindows();
    // Closed frames are only scheduled for deletion, and no event loop runs here to carry it out.
    // Delivering those events now destroys them, which also takes their titles off the open list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the stored slot as one comma-separated text, such as "1,1,4,2,45,5" for tutor 4 in room 2,
// or an empty string if there is no row. A NULL in any column would make the whole joined text
// NULL.
QString TimetableWorld::SlotAt(const char* ownerColumn, int ownerId, const QString& period, const QString& day)
{
    // Begins with the table name, so the same text serves both the count and the FROM clause of
    // the query.
    const QString where = QStringLiteral("QX_TT_SLOT_TB WHERE %1 = %2 AND StartTime = %3 AND DOW = %4")
                              .arg(QLatin1String(ownerColumn))
                              .arg(ownerId)
                              .arg(Quoted(period), Quoted(day));
    if (db.Count(where) == 0)
        return {};
    return db.Scalar(QStringLiteral("SELECT SubjectID || ',' || ClassID || ',' || TutorID || ',' || RoomID || ',' || "
                                    "Duration || ',' || SpecialID FROM ") + where)
        .toString();
}

}  // namespace timetable_test
