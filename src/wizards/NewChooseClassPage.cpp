/*
 * Lets the user pick an existing owner or type a new one, and puts its id and name into the
 * application's m_NewTimetable. FillItemCombo reads the kind chosen earlier and lists its owners
 * below "Create New..."; FollowSelection keeps m_bCreateNew and the name box in step with the
 * combo. OnWizardNext and OnWizardBack set m_bForward, which OnKillActive reads: going forward it
 * runs CheckOwner, which stores a new owner through CreateOwner, looks up the id and refuses an
 * owner that already has a timetable.
 */
#include "wizards/NewChooseClassPage.h"

#include "app/NameCheck.h"
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/MasterStore.h"
#include "model/OwnerKind.h"
#include "model/TimetableKind.h"
#include "model/TimetableStore.h"
#include "platform/PlatformServices.h"
#include "wizards/PropertySheet.h"
#include "timetable/ItemBar.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Both the combo entry and the text FollowSelection compares with, so the two cannot drift apart.
const QString kCreateNew = QStringLiteral("Create New...");

void Refuse(const QString& text, QWidget* owner) { Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, owner); }

MasterStore Masters() { return MasterStore(CSkedraApp::Get().m_Connection); }

}  // namespace

CNewChooseClassPage::CNewChooseClassPage(QWidget* parent)
    : CNewWizardPage(161, QStringLiteral("Select or Create Item for which TimeTable is to be Created"), 248, parent)
{
    m_lblHeading = AddHeading();
    m_comboItem = new QComboBox(this);
    Content()->addWidget(m_comboItem);
    auto* prompt = new QLabel(QStringLiteral("Enter the new Name"), this);
    Content()->addWidget(prompt);
    m_editNewName = new QLineEdit(this);
    m_editNewName->setEnabled(false);
    Content()->addWidget(m_editNewName);
    Content()->addStretch(1);
    // Qt emits activated for a choice by the user, not for setCurrentIndex(), so FillItemCombo has
    // to call FollowSelection itself.
    connect(m_comboItem, &QComboBox::activated, this, &CNewChooseClassPage::OnSelChangeItem);
    m_comboItem->installEventFilter(this);
}

bool CNewChooseClassPage::eventFilter(QObject* watched, QEvent* event)
{
    // The focus going to the combo's own pop-up or to another window (a message box) is
    // not the user leaving the list.
    if (watched == m_comboItem && event->type() == QEvent::FocusOut) {
        // The cast is valid because a FocusOut event is a QFocusEvent.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            OnSelChangeItem();
    }
    // The event goes on to the base class in either case, so the combo still handles its own focus
    // change.
    return CNewWizardPage::eventFilter(watched, event);
}

bool CNewChooseClassPage::OnInitDialog()
{
    FillItemCombo();
    return true;
}

void CNewChooseClassPage::FillItemCombo()
{
    CSkedraApp& app = CSkedraApp::Get();
    // Read again on each fill, because the user can go back and choose another kind.
    m_strItemType = app.m_NewTimetable.m_strNewViewBy;
    m_comboItem->clear();
    try {
        // Kind() throws for an unknown kind before an entry is added, which leaves the combo
        // empty. If reading the names fails instead, "Create New..." is already in the list.
        const MasterTable table = Kind().master;
        m_comboItem->addItem(kCreateNew);
        m_comboItem->addItems(Masters().Names(table));
        m_comboItem->setCurrentIndex(0);
    } catch (const CDbError& error) {
        app.ShowDbDescription(error);
    } catch (...) {
        Refuse(QStringLiteral("Error occur while filling Combobox"), this);
    }
    // "Create New..." is selected again: its name box is ready for typing at once.
    FollowSelection();
}

void CNewChooseClassPage::FollowSelection()
{
    // With an empty combo the index is -1, so the page is not in new-name mode and the name box
    // stays disabled.
    m_bCreateNew = m_comboItem->currentIndex() >= 0 && m_comboItem->currentText() == kCreateNew;
    m_editNewName->setEnabled(m_bCreateNew);
}

void CNewChooseClassPage::OnSelChangeItem()
{
    if (m_comboItem->currentIndex() < 0) {
        Refuse(QStringLiteral("Nothing Selected"), this);
        return;
    }
    FollowSelection();
    if (m_bCreateNew)
        m_editNewName->setFocus();
}

bool CNewChooseClassPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    SetHeading(m_lblHeading, QStringLiteral("Please select the Item for which timetable is to be created"));
    // Entering the page refills the list and selects "Create New..." again, so an earlier
    // selection is not kept.
    FillItemCombo();
    if (m_bCreateNew)
        m_editNewName->setFocus();
    return CNewWizardPage::OnSetActive();
}

int CNewChooseClassPage::OnWizardNext()
{
    m_bForward = 1;
    return CNewWizardPage::OnWizardNext();
}

int CNewChooseClassPage::OnWizardBack()
{
    m_bForward = 0;
    FillItemCombo();
    return CNewWizardPage::OnWizardBack();
}

bool CNewChooseClassPage::OnKillActive()
{
    // Going back needs no valid owner, so the checks are skipped then.
    if (m_bForward != 1)
        return CNewWizardPage::OnKillActive();
    // An exception from the checks is shown and keeps the user on the page.
    try {
        return CheckOwner();
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Refuse(QStringLiteral("Unknown Error"), this);
    }
    return false;
}

// Throws rather than returning null. InsertNewItem and GetItemId do not catch this exception
// themselves; on the way forward OnKillActive does.
const OwnerKind& CNewChooseClassPage::Kind() const
{
    const OwnerKind* kind = FindOwnerKind(m_strItemType);
    if (!kind)
        throw std::runtime_error("unknown kind");
    return *kind;
}

bool CNewChooseClassPage::CheckOwner()
{
    QString name = m_bCreateNew ? NameForm(m_editNewName->text()) : m_comboItem->currentText();
    // CreateOwner takes the name by reference, so the lookup below uses the name as it was stored.
    if (m_bCreateNew && !CreateOwner(name))
        return false;
    const int id = GetItemId(name);
    if (id == -1) {
        Refuse(QStringLiteral("No such item...choose another"), this);
        return false;
    }
    m_nSelectedItemId = id;
    m_strSelectedItemName = name;
    CSkedraApp& app = CSkedraApp::Get();
    app.m_NewTimetable.m_nNewItemId = id;
    app.m_NewTimetable.m_strNewTimetableName = name;
    // An owner has one timetable: if one is found, the user is sent to open it and the page stays.
    if (CTimetableStore(app.m_Connection).TimetableOfOwner(m_strItemType, id)) {
        Refuse(QStringLiteral("Time table for the %1 %2 already exist.\n Please open the time table from view menu for editing")
                   .arg(m_strItemType, name),
               this);
        return false;
    }
    return true;
}

// Checks the name, then stores the owner. The checks stop at the first refusal, before anything is
// written, and put the focus back into the name box.
bool CNewChooseClassPage::CreateOwner(QString& name)
{
    if (name.isEmpty()) {
        Refuse(QStringLiteral("Enter a new %1 Name").arg(m_strItemType), this);
        m_editNewName->setFocus();
        return false;
    }
    if (HasControlChar(name)) {
        Refuse(ControlCharMessage(), this);
        m_editNewName->setFocus();
        return false;
    }
    // The && keeps class and room names away from NormalizeName. This step comes before the
    // duplicate check, so that check sees the same name that is inserted.
    if (TimetableKindFromText(m_strItemType) == TimetableKind::Tutor && !NormalizeName(name, true, true)) {
        Refuse(QStringLiteral("Please Enter a Valid Name"), this);
        m_editNewName->setFocus();
        return false;
    }
    if (GetItemId(name) != -1) {
        Refuse(QStringLiteral("The %1 Already Exists...Choose another Name").arg(m_strItemType), this);
        m_editNewName->clear();
        m_editNewName->setFocus();
        return false;
    }
    // An owner that is not stored is neither listed nor looked for.
    if (!InsertNewItem(name))
        return false;
    // The new owner has to appear in the item bar as well as in this page's combo.
    RefillItemBarList();
    m_comboItem->addItem(name);
    return true;
}

void CNewChooseClassPage::RefillItemBarList()
{
    CItemBar* bar = CSkedraApp::Get().m_pItemBar;
    if (!bar)
        return;
    // An empty optional equals neither kind, so anything but a class or a tutor refills the room
    // list.
    const std::optional<TimetableKind> kind = TimetableKindFromText(m_strItemType);
    if (kind == TimetableKind::Class)
        bar->FillClassList();
    else if (kind == TimetableKind::Tutor)
        bar->FillTutorList();
    else
        bar->FillRoomList();
}

bool CNewChooseClassPage::InsertNewItem(const QString& name)
{
    try {
        Masters().Insert(Kind().master, name);
        return true;
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    }
    return false;
}

int CNewChooseClassPage::GetItemId(const QString& name)
{
    // Outside the try: an unknown kind still raises, while a database error below becomes -1.
    const MasterTable table = Kind().master;
    try {
        return Masters().IdOf(table, name).value_or(-1);
    } catch (const CDbError&) {
        // The caller reports the owner as not found.
    }
    return -1;
}
