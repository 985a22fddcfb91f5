#include "mainframe/MenuShortCutPage.h"

#include "controls/widgets/BalloonTip.h"
#include "controls/widgets/TextLabel.h"
#include "mainframe/CommandTable.h"
#include "mainframe/ShortcutManager.h"
#include "platform/PlatformServices.h"
#include "controls/widgets/ListSearch.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPageTip = QStringLiteral(
    "This option is to assign preferable key\nto start certain screens or windows easily.\nInstead of navigating to "
    "Menus and\nSubmenus to open a window/Screen you may\nassign preferable key especially for frequently\nused "
    "screens.Selected screen will appear\ninstantly when you press assigned\nkey on the keyboard.");

// The keys as the edit shows them: the first key combination only.
QKeySequence FirstKey(const QKeySequence& keys)
{
    // A sequence such as "Ctrl+K, Ctrl+C" is cut to "Ctrl+K", which is also all that
    // CShortcutManager::Serialize stores of an entry.
    return keys.isEmpty() ? QKeySequence() : QKeySequence(keys[0]);
}

// A command the page does not list (such as Next Pane) is named by its menu text.
QString OwnerName(const CShortcutManager& manager, int id)
{
    const QString name = manager.NameOf(id);
    if (!name.isEmpty())
        return name;
    if (const CommandInfo* info = CommandTable::Find(id))
        return CommandTable::MenuLabel(info->menuText).remove(QLatin1Char('&'));
    // Last resort for an id known to neither the manager nor the command table: id 57 gives
    // "Command 57".
    return QStringLiteral("Command %1").arg(id);
}

}  // namespace

// The manager is kept as a plain pointer and not owned, so it must outlive the page. A null one is
// accepted here and makes exec return Rejected.
CMenuShortCutPage::CMenuShortCutPage(CShortcutManager* manager, QWidget* parent)
    : QDialog(parent), m_pManager(manager)
{
    setWindowTitle(QStringLiteral("Menu Shortcut Keys"));
    BuildControls();
}

// The tip is created without a parent, so the page deletes it itself. This runs before the base
// class destroys the child widgets, so m_picture still exists then. If exec never ran the pointer
// is null and the delete does nothing.
CMenuShortCutPage::~CMenuShortCutPage() { delete m_pBalloonTip; }

void CMenuShortCutPage::BuildControls()
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Command:"), this), 0, 0);
    m_listCommands = new QListWidget(this);
    m_listCommands->setObjectName(QStringLiteral("commands1416"));
    m_listCommands->setMinimumSize(220, 260);
    grid->addWidget(m_listCommands, 1, 0, 6, 1);

    grid->addWidget(new QLabel(QStringLiteral("Shortcut Keys:"), this), 0, 1);
    m_listKeys = new QListWidget(this);
    m_listKeys->setObjectName(QStringLiteral("keys1415"));
    m_listKeys->setMinimumWidth(180);
    grid->addWidget(m_listKeys, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Select New Shortcut Key:"), this), 2, 1);
    m_editKey = new QKeySequenceEdit(this);
    m_editKey->setObjectName(QStringLiteral("keyEdit1546"));
    grid->addWidget(m_editKey, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Currently Affected to:"), this), 4, 1);
    m_lblAffected = new CTextLabel(this);
    m_lblAffected->setTextFormat(Qt::PlainText);
    m_lblAffected->SetFontName(QStringLiteral("Arial")).SetFontSize(16).SetTextColor(0x0000FF).SetFontBold(true);
    grid->addWidget(m_lblAffected, 5, 1);

    auto* buttons = new QVBoxLayout;
    m_btnAssign = new QPushButton(QStringLiteral("&Assign"), this);
    m_btnRemove = new QPushButton(QStringLiteral("&Remove"), this);
    m_btnResetAll = new QPushButton(QStringLiteral("Rese&t All"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of these while the user works in the lists.
    for (QPushButton* button : {m_btnAssign, m_btnRemove, m_btnResetAll}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    m_picture = new QLabel(this);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/menu/keyboard.png")).scaled(32, 32, Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation));
    buttons->addWidget(m_picture, 0, Qt::AlignHCenter);
    grid->addLayout(buttons, 1, 2, 6, 1);

    auto* bottom = new QDialogButtonBox(this);
    QPushButton* save = bottom->addButton(QStringLiteral("&Save"), QDialogButtonBox::AcceptRole);
    bottom->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    save->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(bottom);

    // Edits are already in the manager by this point, so Save and Close differ only in the result
    // that exec returns. The caller has to act on it.
    connect(bottom, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottom, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_listCommands, &QListWidget::currentRowChanged, this, &CMenuShortCutPage::OnSelchangeCommands);
    connect(m_btnAssign, &QPushButton::clicked, this, &CMenuShortCutPage::OnAssign);
    connect(m_btnRemove, &QPushButton::clicked, this, &CMenuShortCutPage::OnRemove);
    connect(m_btnResetAll, &QPushButton::clicked, this, &CMenuShortCutPage::OnResetAll);
    connect(m_editKey, &QKeySequenceEdit::keySequenceChanged, this, &CMenuShortCutPage::OnChangeKeyEdit);
}

// The lists are filled on each call before the dialog is shown, so a page executed again shows the
// manager's current state.
int CMenuShortCutPage::exec()
{
    if (!OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CMenuShortCutPage::OnInitDialog()
{
    if (!m_pManager)
        return false;
    if (m_pManager->HasCommands()) {
        FillCommandList();
    } else {
        // Without registered commands there is nothing to assign to, so the editing controls are
        // disabled and the list stays empty.
        for (QWidget* control : {static_cast<QWidget*>(m_btnAssign), static_cast<QWidget*>(m_btnRemove),
                                 static_cast<QWidget*>(m_btnResetAll), static_cast<QWidget*>(m_editKey)})
            control->setEnabled(false);
    }
    // ResetAll changes nothing in a manager that has no default table, so the button is not
    // offered.
    if (!m_pManager->HasDefaultTable())
        m_btnResetAll->setEnabled(false);
    // Created once only, since exec may be called repeatedly on the same page.
    if (!m_pBalloonTip) {
        m_pBalloonTip = new CBalloonTip;
        m_pBalloonTip->Create(this);
        m_pBalloonTip->AddTool(m_picture, kPageTip);
    }
    return true;
}

void CMenuShortCutPage::FillCommandList()
{
    // The selection is remembered by command id, as row numbers lose their meaning once the list
    // is rebuilt.
    const int keep = SelectedCommand();
    // Clearing and selecting would otherwise emit currentRowChanged and refill the key list in the
    // middle of the rebuild. The single refill is the explicit call at the end.
    m_listCommands->blockSignals(true);
    m_listCommands->clear();
    for (const CShortcutManager::Command& command : m_pManager->Commands()) {
        const int row = ListSearch::InsertSorted(*m_listCommands, command.name);
        m_listCommands->item(row)->setData(Qt::UserRole, command.id);
    }
    // Row 0 is the fallback when the remembered command is gone or, as on the first fill, nothing
    // was selected.
    int select = 0;
    for (int i = 0; i < m_listCommands->count(); ++i)
        if (m_listCommands->item(i)->data(Qt::UserRole).toInt() == keep)
            select = i;
    m_listCommands->setCurrentRow(select);
    m_listCommands->blockSignals(false);
    ShowKeysOfSelected();
}

int CMenuShortCutPage::SelectedCommand() const
{
    const QListWidgetItem* item = m_listCommands->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void CMenuShortCutPage::ShowKeysOfSelected()
{
    m_listKeys->clear();
    const int id = SelectedCommand();
    if (id == 0)
        return;
    for (const QKeySequence& keys : m_pManager->KeysOf(id)) {
        const int row = ListSearch::InsertSorted(*m_listKeys, keys.toString(QKeySequence::NativeText));
        // The row shows the native text, but the portable form is kept beside it so that OnRemove
        // can turn it back into the same key sequence on any platform.
        m_listKeys->item(row)->setData(Qt::UserRole, keys.toString(QKeySequence::PortableText));
    }
    // Preselecting the first key gives Remove a target straight away.
    if (m_listKeys->count() > 0)
        m_listKeys->setCurrentRow(0);
}

void CMenuShortCutPage::OnSelchangeCommands() { ShowKeysOfSelected(); }

void CMenuShortCutPage::OnAssign()
{
    const int id = SelectedCommand();
    const QKeySequence keys = FirstKey(m_editKey->keySequence());
    if (id == 0 || keys.isEmpty())
        return;
    const int owner = m_pManager->Assign(id, keys);
    if (owner == CShortcutManager::kReservedKeys) {
        // Help or a menu answers the key before any command could.
        m_lblAffected->SetText(CommandTable::ReservedKeyOwner(keys));
        return;
    }
    if (owner == CShortcutManager::kUnassignableKeys) {
        Platform::Message(CommandTable::UnassignableKeyReason(keys), Platform::Icon::Information,
                          Platform::Buttons::Ok, this);
        return;
    }
    if (owner > 0) {
        // Another command holds the key: name it and assign nothing.
        m_lblAffected->SetText(OwnerName(*m_pManager, owner));
        return;
    }
    m_editKey->clear();
    m_lblAffected->SetText(QString());
    ShowKeysOfSelected();
}

void CMenuShortCutPage::OnRemove()
{
    const int id = SelectedCommand();
    const QListWidgetItem* item = m_listKeys->currentItem();
    if (id == 0 || !item)
        return;
    const QKeySequence keys = QKeySequence::fromString(item->data(Qt::UserRole).toString(), QKeySequence::PortableText);
    if (!m_pManager->Remove(id, keys)) {
        // Remove also fails for keys the command does not hold. Only a default key is explained to
        // the user.
        if (m_pManager->IsDefaultKey(id, keys))
            Platform::Message(QStringLiteral("This key is a default key of the command and cannot be removed."),
                              Platform::Icon::Information, Platform::Buttons::Ok, this);
        return;
    }
    ShowKeysOfSelected();
}

void CMenuShortCutPage::OnResetAll()
{
    m_pManager->ResetAll();
    FillCommandList();
}

void CMenuShortCutPage::OnChangeKeyEdit()
{
    // A new key typed by the user makes the owner shown for the previous one out of date. Changes
    // made by code while the focus is elsewhere leave the label alone.
    if (m_editKey->hasFocus())
        m_lblAffected->SetText(QString());
}

void CMenuShortCutPage::keyPressEvent(QKeyEvent* event)
{
    // F1 asks for no help here.
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    // Other keys must reach QDialog, which for example closes the page as rejected on Escape.
    QDialog::keyPressEvent(event);
}
