#include "model/TimetableKind.h"

#include <gtest/gtest.h>

namespace {

TEST(TimetableKindTest, EachKindWritesTheTextTheDatabaseStoresAndReadsItBack)
{
    struct Case {
        TimetableKind kind;
        const char* stored;
    };
    const Case cases[] = {
        {TimetableKind::Class, "Class"},
        {TimetableKind::Tutor, "Tutor"},
        {TimetableKind::Room, "Room"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimetableKindText(c.kind), QString::fromLatin1(c.stored)) << c.stored;
        EXPECT_EQ(TimetableKindFromText(QString::fromLatin1(c.stored)), c.kind) << c.stored;
    }
}

TEST(TimetableKindTest, ReadingComparesAsTheViewByColumnDoes)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<TimetableKind> kind;
    };
    const Case cases[] = {
        {"other case", QStringLiteral("class"), TimetableKind::Class},
        {"capitals", QStringLiteral("ROOM"), TimetableKind::Room},
        {"mixed", QStringLiteral("tUTOR"), TimetableKind::Tutor},
        {"department report", QStringLiteral("Department"), std::nullopt},
        {"empty", QString(), std::nullopt},
        {"leading blank", QStringLiteral(" Class"), std::nullopt},
        {"trailing blank", QStringLiteral("Room "), std::nullopt},
        {"longer word", QStringLiteral("Classes"), std::nullopt},
        {"prefix", QStringLiteral("Tut"), std::nullopt},
        {"another word", QStringLiteral("Teacher"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimetableKindFromText(c.text), c.kind) << c.name;
}

}  // namespace
