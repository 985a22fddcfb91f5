// Period lengths worked out from period titles.
#include "wizards/PeriodDuration.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodDuration, TitlesOfTheCustomHoursForm)
{
    struct Case { QString name; int minutes; };
    const Case cases[] = {
        {" 9:00:AM - 10:00:AM", 60},  {" 10:00:AM - 11:30:AM", 90}, {" 11:00:AM - 1:00:PM", 120},
        {" 12:30:PM - 1:15:PM", 45},  {" 9:00:AM - 9:45:AM", 45},   {"08:00 - 09:00", 60},
        {" 11:45:AM - 12:15:PM", 30}, {" 10:00:AM - 9:00:AM", 660},
        // An end before the start in the same hour goes on to the afternoon as well: never below 0.
        {" 9:30:AM - 9:15:AM", 705},  {" 12:50:PM - 12:10:PM", 680},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodDurationMinutes(c.name), c.minutes) << c.name.toStdString();
}

TEST(PeriodDuration, MalformedTitlesGiveAWholeNumberWithoutReadingOutside)
{
    struct Case { QString name; int minutes; };
    const Case cases[] = {
        {"", 0},
        {"-", 0},                       // nothing after the dash
        {"Morning", 0},                 // no dash: no end
        {"9 - 10", 60},                 // no colon: no minutes
        {" 9:00:AM -", 0 * 60 + 12 * 60 - 9 * 60 - 0},   // end hour 0: read as afternoon
        {":", 0},
        {"9:5", 0},
        {QString(200, u'9') + " - 1:00", 0},   // 999 hours back: no length, never a negative one
        {QString::fromUtf8("９:００ - １０:００"), 0},   // only ASCII digits count
        {QString::fromLatin1("\0\0\0-\0\0", 6), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodDurationMinutes(c.name), c.minutes) << c.name.toStdString();
    // Titles with the dash at the very end, of every length, read nothing beyond them.
    for (int n = 0; n < 40; ++n)
        PeriodDurationMinutes(QString(n, u'1') + u'-');
}

TEST(PeriodDuration, LeadingNumberReadsLikeTheCLibrary)
{
    struct Case { QString text; int value; };
    const Case cases[] = {
        {"12", 12}, {" 9:", 9}, {"\t-5x", -5}, {"+7", 7}, {"x1", 0}, {"", 0}, {"- 1", 0},
        {QString(40, u'9'), 1000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text.toStdString();
}

}  // namespace
