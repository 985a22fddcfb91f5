#include "wizards/AutofillChooseSubjectsPage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "data/SqlText.h"
#include "model/AutoFillStore.h"
#include "model/MasterStore.h"
#include "resource.h"
#include "wizards/AutofillGuard.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

using AutofillGuard::Say;

namespace {

const QString kNoSubjects = QStringLiteral("No Subjects available");
const QString kNotPositive = QStringLiteral("Please give a positive integer");

QStringList& Subjects() { return CSkedraApp::Get().m_AutoFill.m_arrSubjects; }

QLabel* AddText(QGridLayout* grid, const QString& text, int row, int column, QWidget* parent)
{
    auto* label = new CTextLabel(text, parent);
    label->setWordWrap(true);
    grid->addWidget(label, row, column);
    return label;
}

}  // namespace

CAutofillChooseSubjectsPage::CAutofillChooseSubjectsPage(QWidget* parent)
    : CNewWizardPage(141, QStringLiteral("Choose the Subjcets"), 219, parent)
{
    // OnAddSubject loads this text by the same ID when too few periods are left.
    RegisterStringResource(IDS_NO_AVAILABLE_PERIODS, QStringLiteral("Not Find Availble Periods .To add this "
                                                                     "Subject,first remove some existing subjects"));
    SetHeading(AddHeading(), QStringLiteral("Choose the subjects to include in the timetable"));
    auto* grid = new QGridLayout;
    Content()->addLayout(grid);
    AddText(grid, QStringLiteral("Select the subject to be include the "), 0, 0, this);
    m_cmbSubjects = new QComboBox(this);
    grid->addWidget(m_cmbSubjects, 0, 1);
    AddText(grid, QStringLiteral("Periods to Fill"), 1, 0, this);
    m_cmbPeriods = new QComboBox(this);
    // Numbers beyond the ten offered can be typed; NoInsert keeps what was typed out of the
    // drop-down list.
    m_cmbPeriods->setEditable(true);
    m_cmbPeriods->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= 10; ++n)
        m_cmbPeriods->addItem(QString::number(n));
    grid->addWidget(m_cmbPeriods, 1, 1);

    auto* buttons = new QHBoxLayout;
    m_btnAdd = new QPushButton(QStringLiteral("Add"), this);
    m_btnAddAll = new QPushButton(QStringLiteral("Add All"), this);
    m_btnRemove = new QPushButton(QStringLiteral("Remove"), this);
    for (QPushButton* button : {m_btnAdd, m_btnAddAll, m_btnRemove})
        buttons->addWidget(button);
    Content()->addLayout(buttons);

    auto* included = new CTextLabel(QStringLiteral("Included Subjects  in this timetable"), this);
    Content()->addWidget(included);
    m_lstIncluded = new QListWidget(this);
    m_lstIncluded->setSelectionMode(QAbstractItemView::SingleSelection);
    Content()->addWidget(m_lstIncluded, 1);

    auto* counters = new QGridLayout;
    Content()->addLayout(counters);
    AddText(counters, QStringLiteral("Periods Available"), 0, 0, this);
    m_lblAvailable = AddText(counters, QStringLiteral("0"), 0, 1, this);
    AddText(counters, QStringLiteral("Periods filled"), 1, 0, this);
    m_lblFilled = AddText(counters, QStringLiteral("0"), 1, 1, this);

    connect(m_btnAdd, &QPushButton::clicked, this, &CAutofillChooseSubjectsPage::OnAddSubject);
    connect(m_btnAddAll, &QPushButton::clicked, this, &CAutofillChooseSubjectsPage::OnAddAllSubjects);
    connect(m_btnRemove, &QPushButton::clicked, this, &CAutofillChooseSubjectsPage::OnRemoveSubject);
}

bool CAutofillChooseSubjectsPage::OnInitDialog()
{
    return AutofillGuard::Run(this, [this] {
        ComputeAvailablePeriods();
        FillSubjectCombo();
        m_cmbPeriods->setCurrentIndex(0);
        // The entries just built all stand at 0 periods, so names left in the application's list
        // would no longer match them.
        Subjects().clear();
    });
}

bool CAutofillChooseSubjectsPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    return CNewWizardPage::OnSetActive();
}

void CAutofillChooseSubjectsPage::ComputeAvailablePeriods()
{
    CSkedraApp& app = CSkedraApp::Get();
    const PeriodFigures figures = AutoFillStore(app.m_Connection).Figures(app.m_nTimetableId);
    m_nFilledPeriods = figures.occupied;
    m_nAvailablePeriods = figures.Free();
    ShowCounters();
}

void CAutofillChooseSubjectsPage::FillSubjectCombo()
{
    m_cmbSubjects->clear();
    m_arrEntries.clear();
    for (const MasterRow& subject : MasterStore(CSkedraApp::Get().m_Connection).Rows(MasterTable::Subject)) {
        if (!subject.named)
            continue;
        ListSearch::InsertSorted(*m_cmbSubjects, subject.name);
        m_arrEntries.append({0, subject.id, subject.name});
    }
    if (m_cmbSubjects->count() > 0)
        m_cmbSubjects->setCurrentIndex(0);
    // Entry i belongs to the list's entry i.
    for (int f = 0; f < m_cmbSubjects->count() && f < m_arrEntries.size(); ++f) {
        const int found = EntryIndexByName(m_cmbSubjects->itemText(f));
        if (found >= 0)
            m_arrEntries.swapItemsAt(f, found);
    }
}

// The match is exact and case-sensitive, and the first entry wins; -1 means no entry has the name.
int CAutofillChooseSubjectsPage::EntryIndexByName(const QString& name) const
{
    for (int i = 0; i < m_arrEntries.size(); ++i) {
        if (m_arrEntries.at(i).m_strName == name)
            return i;
    }
    return -1;
}

int CAutofillChooseSubjectsPage::EntryIndexById(int subjectId) const
{
    for (int i = 0; i < m_arrEntries.size(); ++i) {
        if (m_arrEntries.at(i).m_nSubjectId == subjectId)
            return i;
    }
    return -1;
}

// Tells OnAddSubject whether to update a line or add one; -1 means the subject has no line yet.
int CAutofillChooseSubjectsPage::IncludedRowOf(int subjectId) const
{
    for (int row = 0; row < m_lstIncluded->count(); ++row) {
        if (m_lstIncluded->item(row)->data(Qt::UserRole).toInt() == subjectId)
            return row;
    }
    return -1;
}

// Examples: " 12 periods" gives 12, "-3" gives -3, "5.7" gives 5 and "abc" gives 0.
int CAutofillChooseSubjectsPage::LeadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    // Either sign is stepped over by i++, but only a minus sets the flag.
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        // A number too large for any timetable stays too large rather than wrapping.
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - '0'), std::numeric_limits<int>::max());
    }
    // The value was capped at the largest int, so its negative fits an int too.
    return static_cast<int>(negative ? -value : value);
}

int CAutofillChooseSubjectsPage::PeriodsToAdd()
{
    if (m_arrEntries.isEmpty()) {
        Say(kNoSubjects, this);
        return 0;
    }
    const int periods = LeadingInteger(m_cmbPeriods->currentText());
    if (periods > 0)
        return periods;
    // Zero, a negative number and text without leading digits all end here, and the focus goes
    // back to the box for another try.
    Say(kNotPositive, this);
    m_cmbPeriods->setFocus();
    return 0;
}

void CAutofillChooseSubjectsPage::ShowCounters()
{
    m_lblAvailable->setText(QString::number(m_nAvailablePeriods));
    m_lblFilled->setText(QString::number(m_nFilledPeriods));
}

// Three periods of Art read "Art [Fill  3  Periods]".
QString CAutofillChooseSubjectsPage::IncludedText(const SubjectFillEntry& entry)
{
    return entry.m_strName + QStringLiteral(" [Fill  ") + QString::number(entry.m_nPeriods) + QStringLiteral("  Periods]");
}

void CAutofillChooseSubjectsPage::InsertIncluded(int row, const SubjectFillEntry& entry)
{
    auto* item = new QListWidgetItem(IncludedText(entry));
    // The line's text changes with the total, so the ID stored here is what later finds the line's
    // subject.
    item->setData(Qt::UserRole, entry.m_nSubjectId);
    m_lstIncluded->insertItem(row, item);
}

void CAutofillChooseSubjectsPage::AppendEntries(const QString& name, int periods)
{
    for (int n = 0; n < periods; ++n)
        Subjects().append(name);
}

// Removing before appending keeps one subject's names together. With Math, Math, Art and a new
// Math total of 3, the list becomes Art, Math, Math, Math, so Math now comes after Art in the
// filling order.
void CAutofillChooseSubjectsPage::SetSubjectEntries(const QString& name, int periods)
{
    Subjects().removeAll(name);
    AppendEntries(name, periods);
}

void CAutofillChooseSubjectsPage::OnAddSubject()
{
    AutofillGuard::Run(this, [this] {
        const int periods = PeriodsToAdd();
        if (periods <= 0)
            return;
        // The subtraction is done in long long because a typed number can be as large as an int
        // holds. With 28 available, 28 periods are accepted and 30 are refused.
        if (static_cast<long long>(m_nAvailablePeriods) - periods < 0) {
            Say(LoadStringResource(IDS_NO_AVAILABLE_PERIODS), this);
            return;
        }
        // The subject is looked up before anything changes, so an unknown name leaves counters,
        // entries and lists as they were.
        const int index = EntryIndexByName(m_cmbSubjects->currentText());
        if (index < 0)
            return;
        // What one counter loses the other gains, so their sum stays the size of the grid.
        m_nAvailablePeriods -= periods;
        m_nFilledPeriods += periods;
        ShowCounters();
        SubjectFillEntry& entry = m_arrEntries[index];
        // Periods add up over repeated clicks: 2 and then 3 make 5, and the existing line and
        // names are rewritten for 5.
        entry.m_nPeriods += periods;
        const int row = IncludedRowOf(entry.m_nSubjectId);
        if (row >= 0) {
            m_lstIncluded->item(row)->setText(IncludedText(entry));
            SetSubjectEntries(entry.m_strName, entry.m_nPeriods);
            return;
        }
        InsertIncluded(m_lstIncluded->count(), entry);
        // A subject without a line stood at 0, so the periods just added are its whole total.
        AppendEntries(entry.m_strName, periods);
    });
}

void CAutofillChooseSubjectsPage::OnAddAllSubjects()
{
    AutofillGuard::Run(this, [this] {
        const int periods = PeriodsToAdd();
        if (periods <= 0)
            return;
        // All or nothing: 2 periods for each of 6 subjects need 12, and with 11 available no
        // subject gets any. The product is formed in long long so that a huge typed number cannot
        // overflow it.
        const long long total = static_cast<long long>(periods) * m_arrEntries.size();
        if (m_nAvailablePeriods - total < 0) {
            Say(QStringLiteral("Not Find Available Periods. To add this Subject,first remove some existing subjects"),
                this);
            return;
        }
        // The test above keeps the total within the available periods, so it fits an int.
        m_nFilledPeriods += static_cast<int>(total);
        m_nAvailablePeriods -= static_cast<int>(total);
        ShowCounters();
        // The lines are rebuilt in entry order. Periods added earlier are kept: a subject at 3
        // goes to 5 when 2 are added to all.
        m_lstIncluded->clear();
        for (int i = 0; i < m_arrEntries.size(); ++i) {
            SubjectFillEntry& entry = m_arrEntries[i];
            entry.m_nPeriods += periods;
            InsertIncluded(i, entry);
            SetSubjectEntries(entry.m_strName, entry.m_nPeriods);
        }
    });
}

void CAutofillChooseSubjectsPage::OnRemoveSubject()
{
    AutofillGuard::Run(this, [this] {
        const QList<QListWidgetItem*> selected = m_lstIncluded->selectedItems();
        if (selected.isEmpty()) {
            Say(QStringLiteral("Select an Item to Remove"), this);
            return;
        }
        QListWidgetItem* item = selected.first();
        const int index = EntryIndexById(item->data(Qt::UserRole).toInt());
        if (index >= 0) {
            SubjectFillEntry& entry = m_arrEntries[index];
            // The total is copied before it is zeroed, because both counters still need it.
            // Removing 5 periods from 17 filled and 23 available gives 12 and 28.
            const int periods = entry.m_nPeriods;
            entry.m_nPeriods = 0;
            m_nFilledPeriods -= periods;
            m_nAvailablePeriods += periods;
            ShowCounters();
            Subjects().removeAll(entry.m_strName);
        }
        // takeItem hands the item over to the caller, which must delete it; the line goes even if
        // no entry matched its ID.
        delete m_lstIncluded->takeItem(m_lstIncluded->row(item));
    });
}

int CAutofillChooseSubjectsPage::OnWizardNext()
{
    m_bNextPressed = 1;
    return CNewWizardPage::OnWizardNext();
}

bool CAutofillChooseSubjectsPage::OnKillActive()
{
    // The flag limits the refusal to Next: after Back it is 0, and an empty list does not hold the
    // user on the page.
    if (m_bNextPressed && m_lstIncluded->count() == 0) {
        Say(QStringLiteral("Please select some subjects to fill the timetable with. "), this);
        return false;
    }
    return CNewWizardPage::OnKillActive();
}

// Drops every choice, so the page starts empty when the user returns. The counters are recomputed
// rather than added back, and the entries keep their IDs, names and order but lose their periods,
// in step with the cleared line and name lists.
int CAutofillChooseSubjectsPage::OnWizardBack()
{
    m_bNextPressed = 0;
    m_lstIncluded->clear();
    AutofillGuard::Run(this, [this] { ComputeAvailablePeriods(); });
    for (SubjectFillEntry& entry : m_arrEntries)
        entry.m_nPeriods = 0;
    Subjects().clear();
    if (m_cmbSubjects->count() > 0)
        m_cmbSubjects->setCurrentIndex(0);
    m_cmbPeriods->setCurrentIndex(0);
    return CNewWizardPage::OnWizardBack();
}
