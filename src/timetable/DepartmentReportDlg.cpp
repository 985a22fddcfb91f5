/*
 * Collects a department name and the ticked tutors in a modal dialog and passes them to the
 * department timetable. The constructor builds the widgets and then fills them through
 * OnInitDialog, so the dialog is complete before exec runs. OnOK checks the name first and the
 * tutors second, and a failed check leaves the dialog open with its entries. Once a build has been
 * tried, the dialog closes whatever the outcome.
 */
#include "timetable/DepartmentReportDlg.h"

#include "app/DatabaseFileWaitCursor.h"
#include "app/NameCheck.h"
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "data/Setting.h"
#include "model/ReportStore.h"
#include "timetable/DepartmentTimetable.h"
#include "timetable/TimetableMessage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const Setting<QString> kDefaultDepartmentName{"DefaultSettings", "DefaultDepartmentName", QString()};

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    // A Qt label guesses by default whether its text is rich text; the plain format shows markup
    // characters as they stand.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CDepartmentReportDlg::CDepartmentReportDlg(QWidget* parent)
    : QDialog(parent),
      m_editDepartment(new QLineEdit(this)),
      m_listTutors(new QListWidget(this)),
      m_chkSelectAll(new QCheckBox(QStringLiteral("Select All"), this))
{
    setWindowTitle(QStringLiteral("Department TimeTable Report"));
    m_editDepartment->setObjectName(QStringLiteral("1057"));
    m_listTutors->setObjectName(QStringLiteral("1199"));
    m_chkSelectAll->setObjectName(QStringLiteral("1163"));

    auto* group = new QGroupBox(QStringLiteral("Enter the Department Information"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(PlainLabel(QStringLiteral("Department Name"), group));
    groupLayout->addWidget(m_editDepartment);
    groupLayout->addWidget(PlainLabel(QStringLiteral("Select the Tutors to create the report"), group));
    groupLayout->addWidget(m_listTutors, 1);
    groupLayout->addWidget(m_chkSelectAll);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // OK runs OnOK instead of accepting directly, so the dialog is accepted only when OnOK reaches
    // its end. Cancel rejects at once.
    connect(ok, &QPushButton::clicked, this, &CDepartmentReportDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_chkSelectAll, &QCheckBox::clicked, this, &CDepartmentReportDlg::OnSelectAll);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    resize(360, 380);
    // Must come last: it fills the list and the name box created above.
    OnInitDialog();
}

void CDepartmentReportDlg::Run(QWidget* parent)
{
    CDepartmentReportDlg dialog(parent);
    dialog.exec();
}

bool CDepartmentReportDlg::OnInitDialog()
{
    FillTutorList();
    m_editDepartment->setText(GetDefaultDepartmentName());
    return true;
}

void CDepartmentReportDlg::FillTutorList()
{
    // Errors are shown here and go no further, so the dialog still opens with the rows added so
    // far. With no rows, OnOK can only refuse.
    try {
        m_listTutors->clear();
        for (const TutorRow& tutor : CReportStore(CSkedraApp::Get().m_Connection).Tutors()) {
            // Giving the list as parent both appends the item and makes the list its owner, so no
            // addItem or delete is needed.
            auto* item = new QListWidgetItem(tutor.m_strName, m_listTutors);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws no check box for an item until it has a check state, even when the flag
            // allows one.
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
}

void CDepartmentReportDlg::OnSelectAll()
{
    // Works both ways: clearing the box also unticks tutors who were ticked one by one.
    const Qt::CheckState state = m_chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < m_listTutors->count(); ++row)
        m_listTutors->item(row)->setCheckState(state);
}

QStringList CDepartmentReportDlg::CheckedTutors() const
{
    QStringList tutors;
    for (int row = 0; row < m_listTutors->count(); ++row) {
        // Tutors are handed on by their list text; the timetable looks up their IDs from these
        // names.
        if (m_listTutors->item(row)->checkState() == Qt::Checked)
            tutors << m_listTutors->item(row)->text();
    }
    return tutors;
}

void CDepartmentReportDlg::OnOK()
{
    DepartmentReportRequest request;
    // The checks, the timetable and the remembered name all use what NameForm returns, not the raw
    // text of the box.
    request.m_strDepartment = NameForm(m_editDepartment->text());
    if (request.m_strDepartment.isEmpty()) {
        TimetableMessage::Show(QStringLiteral("Please Enter Department Name"));
        m_editDepartment->setFocus();
        return;
    }
    if (HasControlChar(request.m_strDepartment)) {
        TimetableMessage::Show(ControlCharMessage());
        m_editDepartment->setFocus();
        return;
    }
    request.m_arrTutors = CheckedTutors();
    if (request.m_arrTutors.isEmpty()) {
        TimetableMessage::Show(QStringLiteral("Select at least one Tutor"));
        return;
    }
    {
        const CDatabaseFileWaitCursor wait;   // every tutor of a large college takes a while
        // Only a built timetable replaces the remembered name; after a refusal or failure the old
        // one stays. The inner block ends the wait object before the dialog is accepted.
        if (CDepartmentTimetable::OpenDepartmentTimetable(request) == CDepartmentTimetable::Outcome::Built)
            SetDefaultDepartmentName(request.m_strDepartment);
    }
    accept();
}

QString CDepartmentReportDlg::GetDefaultDepartmentName() { return kDefaultDepartmentName.Read(); }

void CDepartmentReportDlg::SetDefaultDepartmentName(const QString& name) { kDefaultDepartmentName.Write(name); }
