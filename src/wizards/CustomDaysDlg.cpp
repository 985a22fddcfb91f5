/*
 * Lets the user collect day labels under a title and stores them as one day group. The add and
 * remove handlers change only the list widget; the database is untouched until OK. Then accept
 * runs StoreGroup, which checks the input, opens a transaction and calls InsertDayGroup,
 * GetNewDayGroupId and InsertDayGroupItems in that order, as the items need the ID kept in
 * m_nNewGroupId. The dialog closes only when StoreGroup returns true.
 */
#include "wizards/CustomDaysDlg.h"

#include "app/NameCheck.h"
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "model/GroupStore.h"
#include "platform/PlatformServices.h"
#include "wizards/CustomGroupLayout.h"
#include "controls/widgets/ListSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

void Say(const QString& text, QWidget* owner) { CustomGroupLayout::Say(text, owner); }

GroupStore Groups() { return GroupStore(CSkedraApp::Get().m_Connection); }

}  // namespace

QStringList CCustomDaysDlg::DayLabels()
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QStringList labels;
    // Week by week, so a label's index is (week - 1) * 7 plus the day's place from Sun = 0: "WK 2
    // Fri" is at 7 + 5 = 12.
    for (int week = 1; week <= 7; ++week)
        for (const char* day : kDays)
            labels << QStringLiteral("WK %1 %2").arg(week).arg(QLatin1String(day));
    // Four labels of the list have always been written with two blanks.
    for (const char* twoBlanks : {"WK 2  Fri", "WK 2  Sat", "WK 3  Sat", "WK 4  Thu"}) {
        QString label = QString::fromLatin1(twoBlanks);
        // The one-blank form finds the entry to replace; replace() edits in place, hence the copy
        // of label. Each text above must match a generated label, since indexOf gives -1 for a
        // miss and that is no valid index.
        labels[labels.indexOf(QString(label).replace(QLatin1String("  "), QLatin1String(" ")))] = label;
    }
    return labels;
}

CCustomDaysDlg::CCustomDaysDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Custom Days"));
    CustomGroupLayout layout(this, 233, QStringLiteral("Select the days to include in the timetable"));
    m_editTitle = layout.AddTitleEdit(QStringLiteral("Enter title of this group"));
    auto* group = layout.AddGroup(QStringLiteral("Enter the day to include then click Add"));
    m_comboDay = new QComboBox(this);
    m_comboDay->setEditable(true);
    // Text typed by the user goes to the included list through Add; Enter must not append it to
    // the drop-down's own choices.
    m_comboDay->setInsertPolicy(QComboBox::NoInsert);
    m_comboDay->addItems(DayLabels());
    m_comboDay->setCurrentIndex(0);
    m_listDays = new QListWidget(this);
    layout.FillGroup(group, m_comboDay, QStringLiteral("Include the following days"), m_listDays);
    // The two buttons are created by FillGroup, so these connections have to come after it.
    connect(layout.AddButton(), &QPushButton::clicked, this, &CCustomDaysDlg::OnAddDay);
    connect(layout.RemoveButton(), &QPushButton::clicked, this, &CCustomDaysDlg::OnRemoveDay);
}

void CCustomDaysDlg::OnAddDay()
{
    // The checks and the list both use the NameForm result, so duplicates are compared in the same
    // form in which they are stored.
    const QString day = NameForm(m_comboDay->currentText());
    if (day.isEmpty())
        Say(QStringLiteral("Please Enter a day name and then try again"), this);
    else if (HasControlChar(day))
        Say(ControlCharMessage(), this);
    else if (CustomGroupLayout::Holds(*m_listDays, day))
        Say(QStringLiteral("This day is already in the list"), this);   // two rows of one title share their cells
    else
        m_listDays->addItem(day);
    m_comboDay->setFocus();
}

void CCustomDaysDlg::OnRemoveDay() { CustomGroupLayout::RemoveSelected(*m_listDays, this); }

void CCustomDaysDlg::accept()
{
    // Replaces the default accept, which would close the dialog whether or not the group was
    // stored.
    CustomGroupLayout::AcceptWhenStored(*this, [this] { return StoreGroup(); });
}

bool CCustomDaysDlg::StoreGroup()
{
    // Set before the checks, so after a refusal the member holds the refused title.
    m_strGroupTitle = NameForm(m_editTitle->text());
    if (m_strGroupTitle.isEmpty()) {
        Say(QStringLiteral("Enter Title"), this);
        m_editTitle->setFocus();
        return false;
    }
    if (HasControlChar(m_strGroupTitle)) {
        Say(ControlCharMessage(), this);
        m_editTitle->setFocus();
        return false;
    }
    if (m_listDays->count() == 0) {
        Say(QStringLiteral("Select the Days to be Included in the Group"), this);
        return false;
    }
    // The group comes with its days or not at all: a group without them offers no days.
    CDbTransaction change(CSkedraApp::Get().m_Connection);
    // Each return from here to Commit leaves the change uncommitted. A CDbError from
    // InsertDayGroup is not caught here and travels on to AcceptWhenStored.
    if (!InsertDayGroup())
        return false;
    if (GetNewDayGroupId() == -1) {
        Say(QStringLiteral("Error while Finding new ID"), this);
        return false;
    }
    if (!InsertDayGroupItems()) {
        Say(QStringLiteral("Error while Adding Days to Table"), this);
        return false;
    }
    change.Commit();
    return true;
}

bool CCustomDaysDlg::InsertDayGroup()
{
    if (Groups().IdOf(GroupKind::Days, m_strGroupTitle)) {
        Say(QStringLiteral("Day Group Already Exist... Choose another Title"), this);
        m_editTitle->clear();
        m_editTitle->setFocus();
        return false;
    }
    Groups().Insert(GroupKind::Days, m_strGroupTitle);
    return true;
}

int CCustomDaysDlg::GetNewDayGroupId()
{
    // Reset first, so that neither an empty answer nor a database error can leave the ID of an
    // earlier attempt; -1 tells StoreGroup to stop.
    m_nNewGroupId = -1;
    try {
        if (const std::optional<int> id = Groups().NewestId(GroupKind::Days))
            m_nNewGroupId = *id;
        else
            Say(QStringLiteral("Error while Finding new ID"), this);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    }
    return m_nNewGroupId;
}

bool CCustomDaysDlg::InsertDayGroupItems()
{
    // Uses m_nNewGroupId, so GetNewDayGroupId must have succeeded before. Labels go in list order,
    // top row first.
    try {
        Groups().InsertDays(m_nNewGroupId, CustomGroupLayout::Entries(*m_listDays));
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
        return false;
    }
    return true;
}
