#pragma once
// The Manage sheet that the main window's four Manage commands open: the four manage
// pages as tabs, the chosen kind first and shown first.
#include "timetable/ItemBarSection.h"

#include <QList>
#include <functional>

class CManagePage;
class CPropertySheet;
class QWidget;

namespace ManageSheet {

extern const char* const kCaption;   // "Manage Tutor, Class, Room, Subject"

// The kinds in the order of their tabs when this kind is chosen.
QList<ItemBarSection> PageOrder(ItemBarSection first);
// Builds a fresh page of the kind (owned by the caller).
CManagePage* CreatePage(ItemBarSection kind);

// Builds the sheet with fresh pages, runs it modally and destroys it; "Unknown Error"
// when anything fails. With `whileShown` the sheet is shown without a loop of its own and
// handed to it (tests drive it so), then destroyed.
void Run(QWidget* parent, ItemBarSection first, const std::function<void(CPropertySheet&)>& whileShown = {});

// The frame's Manage commands.
inline void OnManageTutors(QWidget* parent) { Run(parent, ItemBarSection::Tutor); }
inline void OnManageSubjects(QWidget* parent) { Run(parent, ItemBarSection::Subject); }
inline void OnManageClass(QWidget* parent) { Run(parent, ItemBarSection::Class); }
inline void OnManageRooms(QWidget* parent) { Run(parent, ItemBarSection::Room); }

}  // namespace ManageSheet
