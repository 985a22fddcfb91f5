#pragma once
// Writes a whole college into a new database file through the program's own routines: the
// item bar's name entry for the master rows, the tutors with their subjects as the tutor
// dialog stores them, the Custom Days and Custom Hours dialogs for
// the day and hour groups, the timetable creation for a timetable of every class, tutor and
// room, and the placement routines for every class cell (tutor, subject, and a room where
// one is free). The college follows from its size and a seed alone.
#include <QString>

#include <vector>

namespace College {

struct Size {
    const char* name;
    int classes, tutors, rooms, subjects, days, periods;
};

inline constexpr Size kSmall{"small", 10, 15, 8, 6, 6, 10};
inline constexpr Size kLarge{"large", 80, 120, 60, 40, 6, 10};
// The size where the work that should stay flat shows whether it grows with the college:
// 1,300 timetables and 28,800 bookings.
inline constexpr Size kHuge{"huge", 400, 600, 300, 200, 6, 12};
// The colleges by name ("small", "large", "huge"); null for another name.
const Size* SizeNamed(const char* name);

// Who is booked where: at each time no tutor and no room is booked twice, and every tutor
// teaches the subject he or she is given (each tutor teaches 3 subjects).
class Plan {
public:
    Plan(const Size& size, unsigned seed);
    const Size& GetSize() const { return m_size; }
    int Slots() const { return m_size.days * m_size.periods; }
    int TutorAt(int cls, int slot) const;
    int SubjectAt(int cls, int slot) const;
    int RoomAt(int cls, int slot) const;   // -1: the class has no room then
    std::vector<int> SubjectsOf(int tutor) const;

    static QString ClassName(int i) { return QStringLiteral("Class %1").arg(i + 1); }
    // A tutor's name is checked as a person's name: letters only ("Tutor Aa", "Tutor Ab" ...).
    static QString TutorName(int i)
    {
        return QStringLiteral("Tutor ") + QChar(u'A' + i / 26) + QChar(u'a' + i % 26);
    }
    static QString RoomName(int i) { return QStringLiteral("Room %1").arg(i + 1); }
    static QString SubjectName(int i) { return QStringLiteral("Subject %1").arg(i + 1); }

private:
    Size m_size;
    std::vector<int> m_tutors, m_rooms, m_subjects;   // seeded permutations
};

// Writes the college into a new file at path; an empty text on success, else what failed.
// No application object may exist while it runs (it makes its own).
QString Generate(const QString& path, const Size& size, unsigned seed);

// The file of a college in the folder, generated on the first call and kept for the next.
QString CachedCollege(const QString& folder, const Size& size, unsigned seed, QString& error);

}  // namespace College
