#pragma once
// The length of a period in minutes, read from its title text (" 9:00:AM - 10:30:AM"):
// the start hour from the first three characters, the end hour from the two characters
// two places after the first "-", the minutes from the two characters after the first
// ":" and after the first ":" that follows the "-". An end before the start (an earlier
// hour, or the same hour and fewer minutes) is taken as 12 hours later. AM/PM markers play
// no part. A text without a "-" has no end and gives 0; a missing ":" gives 0 minutes for
// that side. The length is never below 0, and the text is never read outside its bounds,
// whatever it holds.
#include <QString>

int PeriodDurationMinutes(const QString& hourName);
// The decimal value of a piece of text as C's atoi reads it: leading white space, an
// optional sign, then digits up to the first non-digit; 0 when there is no digit.
int LeadingNumber(const QString& text);
