/*
 * Writes the database of a made-up college by driving the program's own dialogs, name lists,
 * timetable creation and placement. Plan works out from size and seed who teaches what, where and
 * when; Write carries that plan into the file through a World, which holds the application object
 * and its windows. Generate wraps the writing in one transaction, and CachedCollege keeps the
 * finished file for later runs. Names must be added before timetables, and each class must be
 * filled while its window is open. Failures travel upwards as text, with an empty string for
 * success.
 */
#include "CollegeGenerator.h"

#include "QuietServices.h"
#include "SchemaBuilder.h"
#include "app/SkedraApp.h"
#include "controls/widgets/TimePicker.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "masterdata/MasterNames.h"
#include "timetable/ItemBarNames.h"
#include "timetable/Placement.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/CustomHoursDlg.h"
#include "wizards/TimetableCreation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTimeEdit>

#include <algorithm>
#include <numeric>
#include <random>

namespace College {

namespace {

// Shuffles 0 to n - 1. The random source is shared and moves on with each call, so the order of
// calls is part of the result.
std::vector<int> Permutation(int n, std::mt19937& random)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

void Run(const char* statement)
{
    CAdoRecordset rs;
    rs.OpenStatement(QString::fromLatin1(statement));
}

// Called straight after a dialog has stored its group, to learn the new group's ID; this relies on
// the newest row having the highest one.
int MaxId(const char* table)
{
    CAdoRecordset rs;
    rs.Open("SELECT Max(ID) AS MaxID FROM %s", table);
    return rs.GetInt(QStringLiteral("MaxID"));
}

// The generator's world: an application object on the new file and a client area.
struct World {
    explicit World(const QString& path)
    {
        app.m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
        app.m_strDataSource = QStringLiteral("Data Source=") + path;
        app.m_strConnection = app.m_strProvider + app.m_strDataSource;
        app.m_DbRegistry.m_strDbPath = path;
        app.m_DbRegistry.m_strConStrg = app.m_strProvider;
        opened = app.OpenDatabase();
        area.resize(1200, 900);
        area.show();
        app.m_pMdiArea = &area;
    }
    ~World()
    {
        CloseWindows();
        // The area is declared after the application object and so is destroyed before it;
        // clearing the pointer keeps the application from holding a dead one.
        app.m_pMdiArea = nullptr;
    }
    void CloseWindows()
    {
        area.closeAllSubWindows();
        // No event loop runs while the college is written, so deletions put off by the closed
        // windows are carried out here. Otherwise they would pile up over the whole college.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QuietServices services;
    CSkedraApp app;
    QMdiArea area;
    bool opened = false;
};

void AddNames(ItemBarSection section, int count, QString (*name)(int))
{
    for (int i = 0; i < count; ++i)
        ItemBarNames::AddName(section, name(i));
}

// Each tutor with the subjects he or she teaches, as the tutor dialog stores them.
QString AddTutors(const Plan& plan)
{
    for (int t = 0; t < plan.GetSize().tutors; ++t) {
        QStringList subjects;
        for (int s : plan.SubjectsOf(t))
            subjects << Plan::SubjectName(s);
        if (MasterNames::AddTutor(Plan::TutorName(t), subjects) != MasterNames::Result::Done)
            return QStringLiteral("%1 was not added").arg(Plan::TutorName(t));
    }
    return {};
}

int AddDayGroup(int days)
{
    CCustomDaysDlg dlg;
    dlg.m_editTitle->setText(QStringLiteral("College week"));
    for (int d = 0; d < days; ++d) {
        dlg.m_comboDay->setCurrentIndex(d + 1);   // from "WK 1 Mon"
        dlg.OnAddDay();
    }
    dlg.accept();
    return MaxId("QX_TT_DOW_TEMPLATE_TB");
}

int AddHourGroup(int periods)
{
    CCustomHoursDlg dlg;
    dlg.m_pickerStart->setTime(QTime(8, 0));
    dlg.m_pickerEnd->setTime(QTime(8 + periods, 0));
    // One more time than there are periods, since n periods need n + 1 boundaries: 8 periods give
    // 8:00 to 16:00, nine entries. Above 15 periods the end would pass 23:00 and no longer be a
    // valid QTime.
    for (int p = 0; p <= periods; ++p) {
        dlg.m_pickerHour->setTime(QTime(8 + p, 0));
        dlg.OnAddHour();
    }
    dlg.accept();
    return MaxId("QX_TT_HOUR_TEMPLATE_TB");
}

void CreateTimetable(CSkedraApp& app, const char* kind, int ownerId, const QString& name, int days, int hours)
{
    // CreateFromChoices takes no arguments; it is steered by these fields of the application
    // object, so they are all set anew for each timetable.
    NewTimetableChoices& choices = app.m_NewTimetable;
    choices.m_strNewStyleName = QStringLiteral("Pastel Blue");
    choices.m_strNewViewBy = QString::fromLatin1(kind);
    choices.m_nNewItemId = ownerId;
    choices.m_strNewTimetableName = name;
    choices.m_nNewDayTemplateId = days;
    choices.m_nNewHourTemplateId = hours;
    CTimetableCreation creation;
    creation.CreateFromChoices();
}

// Fills every cell of the class timetable just created (the active window).
QString FillClass(const Plan& plan, int cls)
{
    const int periods = plan.GetSize().periods;
    for (int slot = 0; slot < plan.Slots(); ++slot) {
        const int row = slot / periods + 2, column = slot % periods + 1;
        // The calls are chained, so the first refusal stops the cell, and the result code in the
        // message belongs to the call that failed.
        bool placed = CPlacement::PlaceTutor(Plan::TutorName(plan.TutorAt(cls, slot)), row, column)
                      && CPlacement::PlaceSubject(Plan::SubjectName(plan.SubjectAt(cls, slot)), row, column);
        // A room of -1 means the class has none in this slot, which is not a failure.
        if (placed && plan.RoomAt(cls, slot) >= 0)
            placed = CPlacement::PlaceRoom(Plan::RoomName(plan.RoomAt(cls, slot)), row, column);
        if (!placed)
            return QStringLiteral("%1, cell %2: refused (%3)").arg(Plan::ClassName(cls)).arg(slot)
                .arg(CSkedraApp::Get().m_AutoFill.m_nResult);
    }
    return {};
}

QString Write(World& world, const Plan& plan)
{
    const Size& size = plan.GetSize();
    AddNames(ItemBarSection::Subject, size.subjects, &Plan::SubjectName);
    AddNames(ItemBarSection::Class, size.classes, &Plan::ClassName);
    AddNames(ItemBarSection::Room, size.rooms, &Plan::RoomName);
    if (QString failed = AddTutors(plan); !failed.isEmpty())
        return failed;
    const int days = AddDayGroup(size.days);
    const int hours = AddHourGroup(size.periods);
    // Owner IDs are the index plus 2. That holds only while the names are added in index order to
    // a new file, as done above.
    for (int t = 0; t < size.tutors; ++t)
        CreateTimetable(world.app, "Tutor", t + 2, Plan::TutorName(t), days, hours);
    for (int r = 0; r < size.rooms; ++r)
        CreateTimetable(world.app, "Room", r + 2, Plan::RoomName(r), days, hours);
    world.CloseWindows();
    for (int c = 0; c < size.classes; ++c) {
        CreateTimetable(world.app, "Class", c + 2, Plan::ClassName(c), days, hours);
        if (QString failed = FillClass(plan, c); !failed.isEmpty())
            return failed;
        // Closed only after FillClass, which places into the active window.
        world.CloseWindows();
    }
    // Any box shown on the way counts as a failure, and its text makes Generate roll back.
    return world.services.shown.isEmpty() ? QString() : world.services.shown.join(QStringLiteral(" | "));
}

}  // namespace

// The match is exact, including case; an unknown name gives null.
const Size* SizeNamed(const char* name)
{
    for (const Size* size : {&kSmall, &kLarge, &kHuge})
        if (qstrcmp(size->name, name) == 0)
            return size;
    return nullptr;
}

// The three draws share one random source, so changing their order changes each later list and
// with it the whole plan.
Plan::Plan(const Size& size, unsigned seed) : m_size(size)
{
    std::mt19937 random(seed);
    m_tutors = Permutation(size.tutors, random);
    m_rooms = Permutation(size.rooms, random);
    m_subjects = Permutation(size.subjects, random);
}

// At one time the classes take distinct tutors (classes <= tutors) ...
int Plan::TutorAt(int cls, int slot) const { return m_tutors[(cls + 7 * slot) % m_size.tutors]; }

int Plan::SubjectAt(int cls, int slot) const
{
    // The three subjects are taken in turn: class 2 in slot 5 gives 7 % 3 = 1, the tutor's second
    // subject.
    const std::vector<int> taught = SubjectsOf(TutorAt(cls, slot));
    return taught[(cls + slot) % taught.size()];
}

// ... and those whose turn it is take distinct rooms.
int Plan::RoomAt(int cls, int slot) const
{
    // Turns are distinct within a slot, and only those below the number of rooms get one. With 10
    // classes and 6 rooms in slot 3, class 8 has turn 1 and takes entry (1 + 9) % 6 = 4, while
    // class 4 has turn 7 and gets -1.
    const int turn = (cls + slot) % m_size.classes;
    return turn < m_size.rooms ? m_rooms[(turn + 3 * slot) % m_size.rooms] : -1;
}

std::vector<int> Plan::SubjectsOf(int tutor) const
{
    // Spreads the three subjects a third of the list apart: with 12 subjects, tutor 5 takes
    // entries 5, 9 and 1. They are distinct from three subjects upwards; with fewer, some repeat.
    const int step = std::max(1, m_size.subjects / 3);
    return {m_subjects[tutor % m_size.subjects], m_subjects[(tutor + step) % m_size.subjects],
            m_subjects[(tutor + 2 * step) % m_size.subjects]};
}

QString Generate(const QString& path, const Size& size, unsigned seed)
{
    QFile::remove(path);
    if (QString error = SchemaBuilder::Create(QStringLiteral(SKEDRA_SCHEMA_PATH), path); !error.isEmpty())
        return error;
    World world(path);
    if (!world.opened)
        return QStringLiteral("the new file does not open: ") + world.services.shown.join(QStringLiteral(" | "));
    try {
        // One transaction: the college is written as a whole or not at all, and quickly.
        Run("BEGIN");
        const QString failed = Write(world, Plan(size, seed));
        // The text returned by Write decides between the two endings, so a refused cell leaves no
        // half-filled college behind.
        Run(failed.isEmpty() ? "COMMIT" : "ROLLBACK");
        return failed;
    } catch (const CDbError& error) {
        return error.Description();
    }
}

QString CachedCollege(const QString& folder, const Size& size, unsigned seed, QString& error)
{
    QDir().mkpath(folder);
    // A changed schema or generator makes a new file; bump the version with the generator.
    constexpr int kGeneratorVersion = 2;
    QFile schema(QStringLiteral(SKEDRA_SCHEMA_PATH));
    const QByteArray schemaText = schema.open(QIODevice::ReadOnly) ? schema.readAll() : QByteArray();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(schemaText, QCryptographicHash::Sha1).toHex().left(10));
    const QString path = QStringLiteral("%1/college-%2-%3-v%4-%5.mdb")
                             .arg(folder, QLatin1String(size.name))
                             .arg(seed)
                             .arg(kGeneratorVersion)
                             .arg(key);
    if (QFile::exists(path))
        return path;
    // Built under another name and renamed only when complete, so an interrupted run leaves
    // nothing at the path that later runs would reuse. An empty return value tells the caller that
    // there is no usable file.
    const QString building = path + QStringLiteral(".new");
    error = Generate(building, size, seed);
    if (!error.isEmpty() || !QFile::rename(building, path))
        return {};
    return path;
}

}  // namespace College
