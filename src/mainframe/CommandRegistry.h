#pragma once
// Command id -> QAction, one action per command. The actions live on the main window, so
// their keys act whatever menu is shown; window-wide keys never fire inside a modal dialog,
// which is a window of its own.
#include "mainframe/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QObject>

class CCommandRegistry : public QObject {
    Q_OBJECT
public:
    explicit CCommandRegistry(QWidget* owner);

    // Creates one action per entry of the command table on the owner window.
    void CreateAll();
    QAction* Action(int id) const { return m_actions.value(id); }
    QList<int> Ids() const { return m_order; }

signals:
    void CommandTriggered(int id);

private:
    QAction* Create(const CommandInfo& info);

    QWidget* m_owner;
    QHash<int, QAction*> m_actions;
    QList<int> m_order;
};
