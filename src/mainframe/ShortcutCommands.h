#pragma once
// The commands the user may give keys of their own, with the names the shortcut page shows.
#include "mainframe/CommandTable.h"

#include <QList>

class CShortcutManager;

// Registers every command in the page's order (the first group with the window table's keys
// as fixed defaults, the rest by name), rebuilds the window's keys and keeps the table as
// the one Reset All restores.
void RegisterShortcutCommands(CShortcutManager& manager, const QList<AccelEntry>& windowTable);
