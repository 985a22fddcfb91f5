/*
 * Lets the user pick a kind of item and two different names from its master list, then hands the
 * choice back in three public strings. The constructor builds the widgets and runs OnInitDialog,
 * which fills the combo from KindsFor and calls OnSelchangeKind to load both lists for the first
 * kind. Later choices in the combo take the same path through TableOfKind and FillNameLists.
 * OnFindAndReplace checks the selection and accepts the dialog; the replacing itself is left to
 * the caller, who reads m_strKind, m_strFind and m_strReplace.
 */
#include "timetable/ReplaceDlg.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/MasterStore.h"
#include "model/OwnerKind.h"
#include "platform/PlatformServices.h"
#include "timetable/TimetableDialogs.h"
#include "timetable/TimetableMessage.h"
#include "controls/widgets/ListSearch.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The ids become the widgets' object names as decimal text, so the kind combo is found under
// "1076".
constexpr int kKindComboId = 1076;
constexpr int kFindListId = 1074;
constexpr int kReplaceListId = 1075;

const QString kUnknownError = QStringLiteral("Unknown Error");

// The master table that lists the names of a kind; none for any other text.
std::optional<MasterTable> TableOfKind(const QString& kind)
{
    // The combo's text is the key here, so this literal must stay equal to the one KindsFor
    // offers.
    if (kind == QLatin1String("Subject"))
        return MasterTable::Subject;
    if (const OwnerKind* owner = FindOwnerKind(kind))
        return owner->master;
    return std::nullopt;
}

QListWidget* NameList(QWidget* parent, int id)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::number(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

}  // namespace

using TimetableDialogs::PlainLabel;

CReplaceDlg::CReplaceDlg(std::optional<TimetableKind> timetableKind, QWidget* parent)
    : QDialog(parent),
      m_comboKind(new QComboBox(this)),
      m_listFind(NameList(this, kFindListId)),
      m_listReplace(NameList(this, kReplaceListId)),
      m_btnOk(new QPushButton(QStringLiteral("Find and &Replace"), this))
{
    setWindowTitle(QStringLiteral("Replace with"));
    m_comboKind->setObjectName(QString::number(kKindComboId));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_btnOk, QDialogButtonBox::AcceptRole);
    m_btnOk->setDefault(true);
    buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    // The button's own click is connected, not the box's accepted signal, so a refused selection
    // leaves the dialog open.
    connect(m_btnOk, &QPushButton::clicked, this, &CReplaceDlg::OnFindAndReplace);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the user's choice reloads the lists; filling the combo must not.
    connect(m_comboKind, &QComboBox::activated, this, [this](int) { OnSelchangeKind(); });

    auto* grid = new QGridLayout;
    grid->addWidget(PlainLabel(QStringLiteral("Type"), this), 0, 0);
    grid->addWidget(m_comboKind, 0, 1);
    grid->addWidget(PlainLabel(QStringLiteral("Find What"), this), 1, 0);
    grid->addWidget(PlainLabel(QStringLiteral("Replace"), this), 1, 1);
    grid->addWidget(m_listFind, 2, 0);
    grid->addWidget(m_listReplace, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Runs last because it fills the combo and lists created above.
    OnInitDialog(timetableKind);
}

QStringList CReplaceDlg::KindsFor(std::optional<TimetableKind> timetableKind)
{
    if (!timetableKind)
        return {};
    const QString subject = QStringLiteral("Subject");
    switch (*timetableKind) {
    case TimetableKind::Class:
        return {TimetableKindText(TimetableKind::Tutor), subject, TimetableKindText(TimetableKind::Room)};
    case TimetableKind::Tutor:
        return {TimetableKindText(TimetableKind::Class), subject, TimetableKindText(TimetableKind::Room)};
    case TimetableKind::Room:
        break;
    }
    // Reached for a Room timetable: it offers Class, Subject and Tutor, while a Class timetable
    // offers Tutor, Subject and Room.
    return {TimetableKindText(TimetableKind::Class), subject, TimetableKindText(TimetableKind::Tutor)};
}

bool CReplaceDlg::OnInitDialog(std::optional<TimetableKind> timetableKind)
{
    m_comboKind->addItems(KindsFor(timetableKind));
    m_comboKind->setCurrentIndex(m_comboKind->count() > 0 ? 0 : -1);
    // Setting the index in code does not emit activated, so the first load of the lists has to be
    // called here.
    OnSelchangeKind();
    return true;
}

void CReplaceDlg::OnSelchangeKind()
{
    // An empty combo has index -1, so a dialog opened without a timetable kind shows this message
    // while it is being built.
    if (m_comboKind->currentIndex() < 0) {
        TimetableMessage::Show(QStringLiteral("Select a Type"));
        return;
    }
    const QString kind = m_comboKind->currentText();
    m_strKind = kind;
    const std::optional<MasterTable> table = TableOfKind(kind);
    if (!table)
        return;
    // Both lists are emptied before the refill, or the names of the previous kind would mix with
    // the new ones.
    m_listFind->clear();
    m_listReplace->clear();
    FillNameLists(*table);
}

void CReplaceDlg::FillNameLists(MasterTable table)
{
    try {
        for (const QString& name : MasterStore(CSkedraApp::Get().m_Connection).Names(table)) {
            // Each name goes into both lists, so the same name can be chosen twice;
            // OnFindAndReplace refuses that pair.
            ListSearch::InsertSorted(*m_listFind, name);
            ListSearch::InsertSorted(*m_listReplace, name);
        }
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}

QString CReplaceDlg::SameNameText()
{
    return QStringLiteral("Please select two different names: a name cannot be replaced by itself");
}

void CReplaceDlg::OnFindAndReplace()
{
    const QString find = ListSearch::SelectedText(*m_listFind);
    const QString replace = ListSearch::SelectedText(*m_listReplace);
    // The rows decide whether something is selected, and this comes before the comparison so that
    // two missing selections get this message and not the one about equal names.
    if (ListSearch::SelectedRow(*m_listFind) < 0 || ListSearch::SelectedRow(*m_listReplace) < 0) {
        Platform::Message(QStringLiteral("Please select both the texts to be found in the lists"),
                          Platform::Icon::Information, Platform::Buttons::Ok, this);
        return;
    }
    if (find == replace) {
        Platform::Message(SameNameText(), Platform::Icon::Information, Platform::Buttons::Ok, this);
        return;
    }
    // The results are stored only once both checks have passed, just before the dialog closes as
    // accepted.
    m_strFind = find;
    m_strReplace = replace;
    accept();
}
