/*
 * Holds one time of hour and minute and writes the edit line from it. Typed text reaches that time
 * through Commit, which runs when editing ends and before a spin step. ParseTime judges the text,
 * and TimeText gives the form shown. Comparing the line with TimeText tells whether the user has
 * changed anything, so the two functions must keep agreeing on the format.
 */
#include "controls/widgets/TimePicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr int kLongestText = 16;

enum class Section { Hour, Minute, Designator };

// The part of "9:05:AM" a position lies in.
Section SectionAt(const QString& text, int pos)
{
    // A position at a colon counts for the part before it. In "9:05:AM" positions 0 to 1 are the
    // hour, 2 to 4 the minute and 5 to 7 the designator.
    const qsizetype first = text.indexOf(u':');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u':', first + 1);
    if (first < 0 || pos <= first)
        return Section::Hour;
    if (second < 0 || pos <= second)
        return Section::Minute;
    return Section::Designator;
}

}  // namespace

CTimePicker::CTimePicker(QWidget* parent) : QAbstractSpinBox(parent)
{
    setAlignment(Qt::AlignRight);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CTimePicker::Commit);
    Show();
}

void CTimePicker::keyPressEvent(QKeyEvent* event)
{
    // The first character typed over the time as shown starts a new time, wherever the
    // cursor was put; a part chosen with the mouse, or text already typed, is edited as usual.
    const QString typed = event->text();
    // The print test leaves out keys such as Backspace, whose text is a control character; they
    // edit the shown time in place.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !lineEdit()->hasSelectedText()
        && lineEdit()->text() == TimeText(m_time))
        lineEdit()->selectAll();
    QAbstractSpinBox::keyPressEvent(event);
}

void CTimePicker::setTime(const QTime& time)
{
    if (!time.isValid())
        return;
    // Seconds are dropped because the text cannot show them: 9:05:40 is held as 9:05.
    m_time = QTime(time.hour(), time.minute());
    Show();
}

bool CTimePicker::Commit()
{
    const QString typed = lineEdit()->text();
    // Unchanged text returns without a call to Show, which would move the cursor that stepBy reads
    // next.
    if (typed == TimeText(m_time))
        return true;
    if (const std::optional<QTime> time = ParseTime(typed)) {
        setTime(*time);
        return true;
    }
    // The old time is back in the box before the signal goes out, so a slot already sees the
    // restored state.
    Show();
    emit Refused(typed);
    return false;
}

QString CTimePicker::TimeText(const QTime& time)
{
    // A fixed locale keeps the AM and PM that ParseTime expects, whatever the system's language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mm:AP"));
}

std::optional<QTime> CTimePicker::ParseTime(const QString& text)
{
    // Backtracking splits digits typed without a colon: "905" gives 9 and 05, "1205" gives 12 and
    // 05. The minutes may be missing, so "9" means 9:00.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})(?::?(\\d{2}))?(?:\\s*:?\\s*([AP])M?)?$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const QString designator = match.captured(3).toUpper();
    if (minute > 59)
        return std::nullopt;
    if (designator.isEmpty())
        return hour <= 23 ? std::optional<QTime>(QTime(hour, minute)) : std::nullopt;
    if (hour < 1 || hour > 12)
        return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12, 3 PM is
    // 15.
    hour = hour % 12 + (designator == QLatin1String("P") ? 12 : 0);
    return QTime(hour, minute);
}

void CTimePicker::stepBy(int steps)
{
    if (!Commit())
        return;
    const int cursor = lineEdit()->cursorPosition();
    switch (SectionAt(lineEdit()->text(), cursor)) {
    case Section::Hour:
        // addSecs wraps at midnight, so 23:30 plus one hour is 0:30.
        m_time = m_time.addSecs(steps * 3600);
        break;
    // The second remainder is for negative steps, as % keeps the sign: from minute 0 one step down
    // gives -1, then 59.
    case Section::Minute: {
        // The minutes turn round within their hour, as the other parts do.
        const int minute = ((m_time.minute() + steps) % 60 + 60) % 60;
        m_time = QTime(m_time.hour(), minute);
        break;
    }
    case Section::Designator:
        // An even number of half-day turns ends where it began.
        if (steps % 2 != 0)
            m_time = m_time.addSecs(12 * 3600);
        break;
    }
    Show(cursor);
}

QValidator::State CTimePicker::validate(QString& input, int&) const
{
    // Anything short may be on its way to a time; it is judged when editing ends.
    if (ParseTime(input))
        return QValidator::Acceptable;
    // Invalid makes the box reject the keystroke, while Intermediate lets unfinished text stand.
    return input.size() <= kLongestText ? QValidator::Intermediate : QValidator::Invalid;
}

QSize CTimePicker::sizeHint() const { return WithText(QAbstractSpinBox::sizeHint()); }

QSize CTimePicker::minimumSizeHint() const { return WithText(QAbstractSpinBox::minimumSizeHint()); }

QSize CTimePicker::WithText(QSize base) const
{
    base.rwidth() += fontMetrics().horizontalAdvance(QStringLiteral("12:00:AM"));
    return base;
}

void CTimePicker::Show(int cursor)
{
    const QString text = TimeText(m_time);
    lineEdit()->setText(text);
    // The new text can be shorter than the old one, so the wanted position is capped at its end.
    lineEdit()->setCursorPosition(std::min<int>(cursor, text.size()));
}
