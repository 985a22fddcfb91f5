/*
 * Builds a new hour group from the times the user picks and stores it. Add commits the hour picker
 * and inserts its text at the row RowFor finds, so the list stays in time order. OK runs accept(),
 * which hands StoreGroup to AcceptWhenStored; StoreGroup checks the pickers and the list, makes
 * periods from neighbouring rows and writes group and periods in one transaction. The page that
 * opened the dialog reads m_strGroupTitle after Accepted.
 */
#include "wizards/CustomHoursDlg.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TimePicker.h"
#include "data/DbTransaction.h"
#include "model/GroupStore.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "platform/PlatformServices.h"
#include "wizards/CustomGroupLayout.h"
#include "controls/widgets/ListSearch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void Say(const QString& text, QWidget* owner) { CustomGroupLayout::Say(text, owner); }

const QString kNotATime = QStringLiteral("Enter the time as it is shown, for example 10:30:AM");

}  // namespace

// Hour without a leading zero, two-digit minutes, the AM/PM designator: "9:05:AM".
CTimePicker* CCustomHoursDlg::MakePicker(QWidget* parent)
{
    auto* picker = new CTimePicker(parent);
    picker->setTime(Platform::Get().Now().time());
    // Commit() gives false for a refused entry and this connection shows the message, so the
    // callers of Commit() just return.
    connect(picker, &CTimePicker::Refused, this, [this] { Say(kNotATime, this); });
    return picker;
}

CCustomHoursDlg::CCustomHoursDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Custom Hours"));
    CustomGroupLayout layout(this, 238, QStringLiteral("Select the hours to include in the timetable"));
    auto* titleBox = new QGroupBox(QStringLiteral("Enter Title of this group"), this);
    auto* titleGrid = new QGridLayout(titleBox);
    m_pickerStart = MakePicker(titleBox);
    m_pickerEnd = MakePicker(titleBox);
    titleGrid->addWidget(new QLabel(QStringLiteral("Start Time"), titleBox), 0, 0);
    titleGrid->addWidget(new QLabel(QStringLiteral("End Time"), titleBox), 0, 2);
    titleGrid->addWidget(m_pickerStart, 1, 0);
    titleGrid->addWidget(new QLabel(QStringLiteral("To"), titleBox), 1, 1);
    titleGrid->addWidget(m_pickerEnd, 1, 2);
    layout.Column()->addWidget(titleBox);
    auto* group = layout.AddGroup(QStringLiteral("Select the hour to include then click Add"));
    m_pickerHour = MakePicker(group);
    m_listHours = new QListWidget(this);
    layout.FillGroup(group, m_pickerHour, QStringLiteral("Include the following hours"), m_listHours);
    // The buttons are fetched after FillGroup, which puts them into the group; the layout's button
    // pointers start out null.
    connect(layout.AddButton(), &QPushButton::clicked, this, &CCustomHoursDlg::OnAddHour);
    connect(layout.RemoveButton(), &QPushButton::clicked, this, &CCustomHoursDlg::OnRemoveHour);
}

QString CCustomHoursDlg::TitlePart(const QString& pickerText)
{
    // Five characters hold the longest hour and minutes: "10:30:PM" gives "10:30", while "9:05:AM"
    // gives "9:05:" and then loses the colon at index 4. Text that does not end in AM is labelled
    // PM.
    QString part = pickerText.left(5);
    if (part.size() == 5 && part.at(4) == u':')
        part.chop(1);
    return part + (pickerText.endsWith(QLatin1String("AM")) ? QLatin1String(" AM") : QLatin1String(" PM"));
}

QString CCustomHoursDlg::PeriodName(const QString& from, const QString& to)
{
    // The picker texts go in unchanged: "9:00:AM" and "10:00:AM" give " 9:00:AM - 10:00:AM".
    return QLatin1Char(' ') + from + QLatin1String(" - ") + to;
}

void CCustomHoursDlg::OnAddHour()
{
    if (!m_pickerHour->Commit())
        return;   // refused, and said so
    const QString time = m_pickerHour->text();
    if (time.isEmpty()) {
        Say(QStringLiteral("Please Select an Hour and then try again"), this);
        return;
    }
    // A time listed twice would give two periods of one title, which share their cells.
    if (CustomGroupLayout::Holds(*m_listHours, time)) {
        Say(QStringLiteral("This hour is already in the list"), this);
        return;
    }
    // In the order of the day, so every period ends after it starts.
    m_listHours->insertItem(RowFor(time), time);
    m_pickerHour->setFocus();
}

int CCustomHoursDlg::RowFor(const QString& time) const
{
    // The loop stops at the first row that is not earlier: 11:00:AM goes to row 2 of 8:00:AM,
    // 10:00:AM, 12:00:PM. An empty optional compares less than a time, so a row that does not
    // parse is stepped over; a new time that does not parse goes to row 0.
    const std::optional<QTime> at = CTimePicker::ParseTime(time);
    int row = 0;
    while (row < m_listHours->count() && at && CTimePicker::ParseTime(m_listHours->item(row)->text()) < at)
        ++row;
    return row;
}

void CCustomHoursDlg::OnRemoveHour() { CustomGroupLayout::RemoveSelected(*m_listHours, this); }

void CCustomHoursDlg::accept()
{
    CustomGroupLayout::AcceptWhenStored(*this, [this] { return StoreGroup(); });
}

bool CCustomHoursDlg::StoreGroup()
{
    // If the start time is refused, the end time is not committed, so one message appears at a
    // time.
    if (!m_pickerStart->Commit() || !m_pickerEnd->Commit())
        return false;
    const QString title = TitlePart(m_pickerStart->text()) + QLatin1String(" to ") + TitlePart(m_pickerEnd->text());
    if (m_listHours->count() == 0) {
        Say(QStringLiteral("Select the Hours to be Included in the Group"), this);
        return false;
    }
    // One time makes no period, and a timetable needs at least one column.
    if (m_listHours->count() == 1) {
        Say(QStringLiteral("Select at least two hours: each period runs from one hour to the next"), this);
        return false;
    }
    // Set before the duplicate check, so the title counts only once the dialog was accepted.
    m_strGroupTitle = title;
    GroupStore groups(CSkedraApp::Get().m_Connection);
    if (groups.IdOf(GroupKind::Periods, title)) {
        Say(QStringLiteral("Hour Group Alredy Exist... Choose another Title"), this);
        return false;
    }
    // Hours 9, 10 and 11 give two periods, 9 to 10 and 10 to 11; the check for two hours above
    // guarantees at least one.
    QStringList periods;
    for (int i = 0; i + 1 < m_listHours->count(); ++i)
        periods << PeriodName(m_listHours->item(i)->text(), m_listHours->item(i + 1)->text());
    // The group row and its periods go in together: a group is never stored without them.
    CDbTransaction change(CSkedraApp::Get().m_Connection);
    groups.Insert(GroupKind::Periods, title);
    // The periods need the id of the group row just inserted, so it is read back before Commit().
    const std::optional<int> groupId = groups.NewestId(GroupKind::Periods);
    if (!groupId)
        return false;
    groups.InsertPeriods(*groupId, periods);
    change.Commit();
    return true;
}
