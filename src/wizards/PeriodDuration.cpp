#include "wizards/PeriodDuration.h"

#include <algorithm>

namespace {

bool IsBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\v' || ch == u'\f' || ch == u'\r';
}

// The value of the characters at [from, from + count), clipped to the text.
int NumberAt(const QString& text, qsizetype from, qsizetype count)
{
    if (from < 0 || from >= text.size())
        return 0;
    return LeadingNumber(text.mid(from, count));
}

}  // namespace

int LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text.at(i)))
        ++i;
    int sign = 1;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        sign = text.at(i) == u'-' ? -1 : 1;
        ++i;
    }
    // Callers pass at most three characters; the cap keeps any other caller from overflowing.
    long long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = qMin(value * 10 + (text.at(i).unicode() - u'0'), 1000000000LL);
    return static_cast<int>(sign * value);
}

int PeriodDurationMinutes(const QString& hourName)
{
    const qsizetype dash = hourName.indexOf(u'-');
    if (dash < 0)
        return 0;
    const int startHour = NumberAt(hourName, 0, 3);
    const int endHour = NumberAt(hourName, dash + 2, 2);
    const int hours = startHour > endHour ? endHour + 12 - startHour : endHour - startHour;
    const qsizetype startColon = hourName.indexOf(u':');
    const qsizetype endColon = hourName.indexOf(u':', dash);
    const int startMinutes = startColon < 0 ? 0 : NumberAt(hourName, startColon + 1, 2);
    const int endMinutes = endColon < 0 ? 0 : NumberAt(hourName, endColon + 1, 2);
    int minutes = 60 * hours + endMinutes - startMinutes;
    // An end before the start within the same hour is 12 hours later too, as an earlier end
    // hour is; what still comes out below zero is no length at all.
    if (minutes < 0)
        minutes += 12 * 60;
    return std::max(minutes, 0);
}
