/*
 * Builds a dialog with a two-column list of stored timetables and opens the selected one through
 * CTimetableLoader. The constructor creates and wires the controls, then calls OnInitDialog, which
 * adds the columns and after them the rows. Each row carries its owner ID as item data beside the
 * visible name and kind, and OnOK reads all three back from the list. The Open button and a
 * double-click both end in OnOK.
 */
#include "timetable/OpenTimeTableDlg.h"

#include "app/SkedraApp.h"
#include "controls/widgets/ListCtrlEx.h"
#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableMessage.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kUnknownError = QStringLiteral("Unknown Error");
}

COpenTimeTableDlg::COpenTimeTableDlg(QWidget* parent)
    : QDialog(parent), m_listTimetables(new CListCtrlEx(this))
{
    setWindowTitle(QStringLiteral("Open Time Table"));
    auto* group = new QGroupBox(QStringLiteral("Select the time table"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_listTimetables->setObjectName(QStringLiteral("1119"));
    m_listTimetables->SetSingleSelection(true);
    m_listTimetables->SetShowSelectionAlways(true);
    groupLayout->addWidget(m_listTimetables);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    open->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // Wired to OnOK rather than to accept(), so that a click with nothing selected can leave the
    // dialog open.
    connect(open, &QPushButton::clicked, this, &COpenTimeTableDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_listTimetables, &CListCtrlEx::ItemDoubleClicked, this, [this](int) { OnDblclkTimetableList(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    resize(420, 320);
    OnInitDialog();
}

bool COpenTimeTableDlg::OnInitDialog()
{
    try {
        // The columns come first, because ListSavedTimetables writes the kind into column 1 of
        // each row.
        m_listTimetables->InsertColumn(0, QStringLiteral("Time Table"), Qt::AlignLeft);
        m_listTimetables->InsertColumn(1, QStringLiteral("Description"), Qt::AlignLeft);
        m_listTimetables->SetColumnWidth(0, 275);
        m_listTimetables->SetColumnWidth(1, 100);
        ListSavedTimetables();
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return true;
}

void COpenTimeTableDlg::ListSavedTimetables()
{
    try {
        // The whole list is fetched before the first row is inserted, so a database error here
        // leaves the dialog open with an empty list.
        const QList<StoredTimetable> timetables = CTimetableStore(CSkedraApp::Get().m_Connection).List();
        for (int i = 0; i < timetables.size(); ++i) {
            const StoredTimetable& timetable = timetables.at(i);
            m_listTimetables->InsertItem(i, timetable.m_strName);
            m_listTimetables->SetItemText(i, 1, timetable.m_strViewBy);
            m_listTimetables->SetItemData(i, timetable.m_nOwnerId);
        }
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}

void COpenTimeTableDlg::OnOK()
{
    const int item = m_listTimetables->GetFirstSelectedItem();
    // A negative index means no selection; returning before accept() lets the user choose and try
    // again.
    if (item < 0) {
        TimetableMessage::Show(QStringLiteral("Please select a Time Table"));
        return;
    }
    // Copied into the members before loading, so the caller can read the choice after the dialog
    // closes, even if opening failed.
    m_strTimetableName = m_listTimetables->GetItemText(item, 0);
    m_strTimetableKind = m_listTimetables->GetItemText(item, 1);
    const int ownerId = static_cast<int>(m_listTimetables->GetItemData(item));
    try {
        CTimetableLoader::OpenTimetable(m_strTimetableName, m_strTimetableKind, ownerId);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    // Also reached after a reported error, so an accepted dialog means a timetable was chosen, not
    // that it was opened.
    accept();
}

void COpenTimeTableDlg::OnDblclkTimetableList()
{
    OnOK();
}
