// The time box: the times it reads from typed text, typing into it with real keys, its
// spin steps, and the refusal of text that is no time.
#include "WidgetEvents.h"

#include "controls/widgets/TimePicker.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Typed text is checked in two ways: directly through ParseTime, and through a shown picker that
// receives real key events. ParseTime gives an empty optional for text that is no time, and the
// picker turns that into its Refused signal and keeps the old time. TimeText is the counterpart of
// ParseTime and gives the form in which the box shows a time, such as 9:05:AM.
TEST(TimePicker, ReadsTimesTypedAsShownAndRefusesTheRest)
{
    struct Case { const char* typed; QTime time; };
    // An invalid QTime() marks text that must be refused. With AM or PM the hour runs from 1 to
    // 12, so 0:30:AM and 13:00:PM fail, while 21:05 and 0:15 pass without a mark. Without a colon
    // the last two digits are the minutes: 930p is 21:30. One or two digits alone are an hour, and
    // minutes after a colon need two digits, so 9:5 fails.
    const Case cases[] = {
        {"10:30:AM", QTime(10, 30)}, {"12:00:PM", QTime(12, 0)}, {"12:00:AM", QTime(0, 0)},
        {"9:05:PM", QTime(21, 5)},   {"10:30 am", QTime(10, 30)}, {"1030AM", QTime(10, 30)},
        {"930p", QTime(21, 30)},     {" 7:45 ", QTime(7, 45)},    {"21:05", QTime(21, 5)},
        {"0:15", QTime(0, 15)},      {"10PM", QTime(22, 0)},      {"11", QTime(11, 0)},
        {"", QTime()},       {"25:00", QTime()},   {"10:60:AM", QTime()}, {"0:30:AM", QTime()},
        {"13:00:PM", QTime()}, {"9:5", QTime()},   {"10:30:", QTime()},   {"10:30:XM", QTime()},
        {"ten", QTime()},    {"10:30:AM:", QTime()}, {"1:2:3", QTime()},
    };
    for (const Case& c : cases) {
        const std::optional<QTime> read = CTimePicker::ParseTime(QString::fromLatin1(c.typed));
        EXPECT_EQ(read.has_value(), c.time.isValid()) << c.typed;
        // Reads the value only when there is one; a wrong refusal has already been reported above.
        if (read && c.time.isValid()) {
            EXPECT_EQ(*read, c.time) << c.typed;
        }
    }
    // Every time it shows reads back as itself.
    for (int minutes = 0; minutes < 24 * 60; minutes += 7) {
        // Steps of 7 minutes share no factor with 60, so over the day every minute from 0 to 59
        // turns up, along with every hour.
        const QTime time = QTime(0, 0).addSecs(minutes * 60);
        // An empty optional is unequal to any time, so a refusal fails here without being
        // dereferenced.
        EXPECT_EQ(CTimePicker::ParseTime(CTimePicker::TimeText(time)), time) << minutes;
    }
}

// Each test starts at 9:05 and gathers the refused texts in a list, so it can check both what was
// turned down and that nothing was.
class TimePickerTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&picker, &CTimePicker::Refused, [this](const QString& typed) { refused << typed; });
        picker.setTime(QTime(9, 5));
        picker.show();
    }
    // Ctrl+A takes the whole box, the time is typed over it and Enter ends the editing.
    void Type(const QString& text)
    {
        WidgetEvents::Key(&picker, Qt::Key_A, Qt::ControlModifier);
        // Qt's key codes for letters are those of the capitals, so "p" is sent as the key P with
        // the text "p". Digits, colon and space use their own character code.
        for (const QChar ch : text)
            WidgetEvents::Key(&picker, ch.unicode() >= 'a' ? ch.toUpper().unicode() : ch.unicode(), Qt::NoModifier,
                              QString(ch));
        WidgetEvents::Key(&picker, Qt::Key_Return);
    }
    CTimePicker picker;
    QStringList refused;
};

TEST_F(TimePickerTyping, ATimeTypedAsShownIsThatTime)
{
    const char* const texts[] = {"10:30:AM", "12:00:PM", "1030AM", "4:15 pm"};
    const QTime times[] = {QTime(10, 30), QTime(12, 0), QTime(10, 30), QTime(16, 15)};
    for (int i = 0; i < 4; ++i) {
        Type(QString::fromLatin1(texts[i]));
        EXPECT_EQ(picker.time(), times[i]) << texts[i];
        // After Enter the box shows the time in its own form, whatever was typed: "4:15 pm"
        // becomes 4:15:PM.
        EXPECT_EQ(picker.text(), CTimePicker::TimeText(times[i])) << texts[i];
    }
    EXPECT_TRUE(refused.isEmpty());
}

// A time typed over the time shown, wherever a click put the cursor, is that time; a part
// chosen with the mouse is replaced alone.
TEST_F(TimePickerTyping, AClickIntoTheBoxThenATimeGivesThatTime)
{
    QLineEdit* text = picker.findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // One click near the left end of the text box and one near the right, to put the cursor in
    // different places.
    for (const QPoint at : {QPoint(2, text->height() / 2), QPoint(text->width() - 4, text->height() / 2)}) {
        // The first round leaves 10:30 in the box; without this the second round would pass even
        // if its typing did nothing.
        picker.setTime(QTime(9, 5));
        WidgetEvents::Click(text, at);
        for (const QChar ch : QStringLiteral("10:30:AM"))
            WidgetEvents::Key(&picker, ch.unicode(), Qt::NoModifier, QString(ch));
        WidgetEvents::Key(&picker, Qt::Key_Return);
        EXPECT_EQ(picker.time(), QTime(10, 30)) << at.x();
    }
    // The box holds 10:30:AM, where characters 3 and 4 are the "30". Typing 45 over them leaves
    // the hour and the AM as they were.
    text->setSelection(3, 2);   // the minutes
    for (const QChar ch : QStringLiteral("45"))
        WidgetEvents::Key(&picker, ch.unicode(), Qt::NoModifier, QString(ch));
    WidgetEvents::Key(&picker, Qt::Key_Return);
    EXPECT_EQ(picker.time(), QTime(10, 45));
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(TimePickerTyping, TextThatIsNoTimeIsRefusedAndTheTimeStays)
{
    Type(QStringLiteral("25:30:AM"));
    // The signal carries the text as typed, although the box itself already shows the old time
    // again.
    EXPECT_EQ(refused, QStringList{QStringLiteral("25:30:AM")});
    EXPECT_EQ(picker.time(), QTime(9, 5));
    EXPECT_EQ(picker.text(), QStringLiteral("9:05:AM"));
    // The box holds a valid time once more, so a second commit succeeds and does not report the
    // refusal again.
    EXPECT_TRUE(picker.Commit());   // nothing more to take
    EXPECT_EQ(refused.size(), 1);
}

TEST_F(TimePickerTyping, TheSpinStepsThePartAtTheCursor)
{
    struct Case { int cursor; int key; QTime time; };
    // The steps build on one another, starting from 9:05. Cursor 0 is in the hour, 3 in the
    // minutes and 6 in the AM or PM, which moves 10:05 to 22:05. The hour runs through the whole
    // day: 23:05 goes up to 0:05 and so changes PM to AM by itself.
    const Case cases[] = {
        {0, Qt::Key_Up, QTime(10, 5)},     {3, Qt::Key_Up, QTime(10, 6)},     {3, Qt::Key_Down, QTime(10, 5)},
        {6, Qt::Key_Up, QTime(22, 5)},     {0, Qt::Key_Up, QTime(23, 5)},     {0, Qt::Key_Up, QTime(0, 5)},
        {3, Qt::Key_Down, QTime(0, 4)},
    };
    for (const Case& c : cases) {
        picker.findChild<QLineEdit*>()->setCursorPosition(c.cursor);
        WidgetEvents::Key(&picker, c.key);
        EXPECT_EQ(picker.time(), c.time) << c.cursor;
    }
    picker.setTime(QTime(10, 0));
    // Set once before the loop, so the cursor also has to stay in the minutes from one step to the
    // next.
    picker.findChild<QLineEdit*>()->setCursorPosition(4);
    for (int i = 0; i < 61; ++i)
        WidgetEvents::Key(&picker, Qt::Key_Up);
    // Sixty steps lead back to 10:00 and the last one to 10:01; a carry into the hour would give
    // 11:01.
    EXPECT_EQ(picker.time(), QTime(10, 1));   // the minutes turn within their hour
}

}  // namespace
