/*
 * Turns the entries of the command table into QActions on the owner widget and funnels their
 * triggers into one signal that carries the command id.
 */
#include "mainframe/CommandRegistry.h"

#include <QIcon>
#include <QWidget>

CCommandRegistry::CCommandRegistry(QWidget* owner) : QObject(owner), m_owner(owner) {}

void CCommandRegistry::CreateAll()
{
    // A repeated call adds nothing, and of two entries with one id the first wins.
    for (const CommandInfo& info : CommandTable::All())
        if (!m_actions.contains(info.id))
            Create(info);
}

QAction* CCommandRegistry::Create(const CommandInfo& info)
{
    auto* action = new QAction(CommandTable::MenuLabel(info.menuText), m_owner);
    action->setData(info.id);
    action->setObjectName(QStringLiteral("command%1").arg(info.id));
    action->setStatusTip(QString::fromLatin1(info.prompt));
    if (*info.tooltip)
        action->setToolTip(QString::fromLatin1(info.tooltip));
    if (*info.image)
        action->setIcon(QIcon(QString::fromLatin1(info.image)));
    action->setCheckable(info.checkable);
    action->setShortcutContext(Qt::WindowShortcut);
    m_owner->addAction(action);
    // The lambda outlives this call, so it captures a copy of the id, not the reference info.
    const int id = info.id;
    connect(action, &QAction::triggered, this, [this, id] { emit CommandTriggered(id); });
    m_actions.insert(id, action);
    m_order.append(id);
    return action;
}
