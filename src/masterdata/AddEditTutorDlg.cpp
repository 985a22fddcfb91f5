/*
 * Edits a tutor's name together with the list of subjects the tutor teaches. OnInitDialog fills
 * the list first and then ticks the taught subjects, so that every tick finds its row. OnOK checks
 * the name, then either hands over to AddTutor or, for an edit, asks about booked lessons before
 * it calls MasterNames::EditTutor. The "SelectAll" box and the entries' boxes follow each other
 * through OnSelectAll and OnSubjectSelChange, and signals are blocked wherever the code itself
 * changes many rows.
 */
#include "masterdata/AddEditTutorDlg.h"

#include "app/NameCheck.h"
#include "masterdata/MasterDataMessages.h"
#include "masterdata/MasterNames.h"
#include "timetable/ItemBarNames.h"
#include "controls/widgets/ListSearch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

using MasterDataMessages::AppMessage;

CAddEditTutorDlg::CAddEditTutorDlg(QWidget* parent) : CMasterDialog(QStringLiteral("Add Tutors"), parent)
{
    auto* nameLabel = new QLabel(QStringLiteral("Name"), this);
    m_editName = new QLineEdit(this);
    nameLabel->setBuddy(m_editName);
    m_chkSelectAll = new QCheckBox(QStringLiteral("SelectAll"), this);
    auto* listLabel = new QLabel(QStringLiteral("Subject taught by this Tutor"), this);
    m_lstSubjects = new QListWidget(this);
    m_lstSubjects->setSelectionMode(QAbstractItemView::SingleSelection);
    listLabel->setBuddy(m_lstSubjects);

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_editName, 0, 1);
    grid->addWidget(listLabel, 1, 0, 1, 2);
    grid->addWidget(m_chkSelectAll, 2, 0, 1, 2);
    grid->addWidget(m_lstSubjects, 3, 0, 1, 2);
    grid->addWidget(ButtonRow(), 4, 0, 1, 2);
    setMinimumWidth(340);

    // Uses clicked, which setChecked() does not emit. With toggled, unticking one entry would
    // clear "SelectAll" through OnSubjectSelChange, and that would run OnSelectAll and untick all
    // the others.
    connect(m_chkSelectAll, &QCheckBox::clicked, this, &CAddEditTutorDlg::OnSelectAll);
    connect(m_lstSubjects, &QListWidget::currentRowChanged, this, &CAddEditTutorDlg::OnSubjectSelChange);
    // A click on an entry's box selects the entry before the box changes: follow the change
    // itself too, so "SelectAll" never shows a state the list has already left.
    connect(m_lstSubjects, &QListWidget::itemChanged, this, &CAddEditTutorDlg::OnSubjectSelChange);
}

CAddEditTutorDlg::~CAddEditTutorDlg() = default;

bool CAddEditTutorDlg::OnInitDialog()
{
    // Without the blocker every inserted or ticked row would call OnSubjectSelChange, which walks
    // the whole list again. CheckTaughtSubjects therefore has to set "SelectAll" itself.
    const QSignalBlocker blocker(m_lstSubjects);
    try {
        if (m_nMode == kEditTutor) {
            setWindowTitle(QStringLiteral("Edit Tutor"));
            m_editName->setText(m_strOldName);
        } else {
            setWindowTitle(QStringLiteral("Add Tutor"));
        }
        m_editName->setFocus();
        FillSubjects();
        CheckTaughtSubjects();
    } catch (...) {
        MasterDataMessages::ShowCurrentError(Platform::Icon::Warning, QStringLiteral("ID_ZV_ADDTUTOR_ERROR"));
    }
    return true;
}

void CAddEditTutorDlg::FillSubjects()
{
    m_lstSubjects->clear();
    ItemBarNames::ReadNames(ItemBarSection::Subject, [this](const QString& name) {
        // The row is used at once, because a later insertion in sorted order may shift it.
        const int row = ListSearch::InsertSorted(*m_lstSubjects, name);
        QListWidgetItem* item = m_lstSubjects->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An entry shows a box only once it has a check state, so the unticked state has to be set
        // explicitly.
        item->setCheckState(Qt::Unchecked);
    });
}

// Also true for an empty list, which is why CheckTaughtSubjects asks for the count first.
bool CAddEditTutorDlg::AllChecked() const
{
    for (int row = 0; row < m_lstSubjects->count(); ++row)
        if (m_lstSubjects->item(row)->checkState() != Qt::Checked)
            return false;
    return true;
}

void CAddEditTutorDlg::CheckTaughtSubjects()
{
    // A new tutor teaches nothing yet.
    const int tutorId = m_nMode == kEditTutor ? MasterNames::FindId(ItemBarSection::Tutor, m_strOldName) : -1;
    // A negative id means there is nothing to tick: either a new tutor (-1) or an old name for
    // which no tutor was found.
    if (tutorId < 0)
        return;
    // Subjects are matched by their exact text, case included. With Art, Maths and Physics listed
    // and only Maths taught, row 1 is ticked and "SelectAll" stays clear; a taught subject that
    // has no row is passed over.
    for (const QString& subject : MasterNames::TaughtSubjects(tutorId)) {
        for (int row = 0; row < m_lstSubjects->count(); ++row)
            if (m_lstSubjects->item(row)->text() == subject)
                m_lstSubjects->item(row)->setCheckState(Qt::Checked);
    }
    if (m_lstSubjects->count() > 0 && AllChecked())
        m_chkSelectAll->setChecked(true);
}

QStringList CAddEditTutorDlg::CheckedSubjects() const
{
    QStringList names;
    for (int row = 0; row < m_lstSubjects->count(); ++row)
        if (m_lstSubjects->item(row)->checkState() == Qt::Checked)
            names << m_lstSubjects->item(row)->text();
    return names;
}

void CAddEditTutorDlg::FocusName() { m_editName->setFocus(); }

void CAddEditTutorDlg::OnOK()
{
    try {
        m_strName = NameForm(m_editName->text());
        if (HasControlChar(m_strName)) {
            AppMessage(ControlCharMessage());
            FocusName();
            return;
        }
        // The check works on a copy: m_strName keeps the entered form, while the normalised one is
        // what goes to the database calls.
        QString normalised = m_strName;
        if (!NormalizeName(normalised, true, true)) {
            AppMessage(QStringLiteral("Please Enter a Valid Name."));
            m_editName->clear();
            FocusName();
            return;
        }
        if (m_strName.isEmpty()) {
            MasterDataMessages::OwnedMessage(QStringLiteral("Please Enter Tutor Name"), this);
            FocusName();
            return;
        }
        if (m_nMode != kEditTutor) {
            AddTutor(normalised);
            return;
        }
        // Has to come before EditTutor, which makes the change: if the user goes back to the list,
        // nothing has been stored yet.
        if (!ConfirmUntickedSubjects())
            return;
        const MasterRename rename = MasterNames::EditTutor(m_strOldName, normalised, CheckedSubjects());
        switch (rename.result) {
        case MasterNames::Result::Missing:
            MasterDataMessages::OwnedMessage(QStringLiteral("The Tutor Does not Exist"), this);
            FocusName();
            return;
        case MasterNames::Result::Duplicate:
            AppMessage(QStringLiteral("Tutor already exists"));
            FocusName();
            return;
        case MasterNames::Result::Done:
            // Runs only for a completed rename, and before the dialog closes.
            MasterNames::FollowRename(rename);
            accept();
            return;
        }
    } catch (...) {
        MasterDataMessages::ShowCurrentError();
    }
}

// The lessons of an unticked subject stay booked, and no new one of it could be placed:
// the user is told how many stay and may go back to the list.
bool CAddEditTutorDlg::ConfirmUntickedSubjects()
{
    const int tutorId = MasterNames::FindId(ItemBarSection::Tutor, m_strOldName);
    const QList<QPair<QString, int>> kept = MasterNames::UntickedBookedSubjects(tutorId, CheckedSubjects());
    if (kept.isEmpty())
        return true;
    QStringList lines;
    // Builds one line per subject: Maths with 3 booked lessons reads "Maths: 3 lesson(s)".
    for (const auto& [subject, lessons] : kept)
        lines << QStringLiteral("%1: %2 lesson(s)").arg(subject).arg(lessons);
    // Both texts go into a single arg() call, which replaces the markers in one pass, so a percent
    // sign with a digit in the tutor's name is not taken for a marker.
    const QString text = QStringLiteral("%1 keeps these lessons of the subjects no longer ticked:\n%2\n"
                                        "They stay in the timetables. Save anyway?")
                             .arg(m_strOldName, lines.join(QLatin1Char('\n')));
    // Only Yes lets the save go on. Otherwise the dialog stays open with the ticks as the user
    // left them.
    if (AppMessage(text, Platform::Icon::Question, Platform::Buttons::YesNo) == Platform::Answer::Yes)
        return true;
    m_lstSubjects->setFocus();
    return false;
}

// Expects the name already checked and normalised by OnOK, whose catch block also reports what is
// thrown here. A duplicate leaves the dialog open with its ticks kept.
void CAddEditTutorDlg::AddTutor(const QString& name)
{
    if (MasterNames::AddTutor(name, CheckedSubjects()) == MasterNames::Result::Duplicate) {
        AppMessage(QStringLiteral("Tutor already exists"));
        FocusName();
        return;
    }
    accept();
}

void CAddEditTutorDlg::OnSelectAll()
{
    // Unblocked, each changed row would call OnSubjectSelChange: on ticking three subjects,
    // "SelectAll" would go off after the first row and come back on only after the third.
    const QSignalBlocker blocker(m_lstSubjects);
    const Qt::CheckState state = m_chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < m_lstSubjects->count(); ++row)
        m_lstSubjects->item(row)->setCheckState(state);
    m_lstSubjects->viewport()->update();
}

void CAddEditTutorDlg::OnSubjectSelChange()
{
    // Unticking one entry of a fully ticked list clears "SelectAll"; ticking the last open entry
    // sets it.
    m_chkSelectAll->setChecked(AllChecked());
}
