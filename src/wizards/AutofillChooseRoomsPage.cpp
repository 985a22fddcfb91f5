#include "wizards/AutofillChooseRoomsPage.h"

namespace {

const CAutofillChooseListPage::Kind kRooms{152,
                                           "Choose the Rooms in the timetable",
                                           227,
                                           "Choose the rooms would you like to include in this timetable",
                                           "Select the rooms to include",
                                           MasterTable::Room,
                                           &AutoFillSettings::m_arrRooms,
                                           "Please Select a Room"};

}  // namespace

CAutofillChooseRoomsPage::CAutofillChooseRoomsPage(QWidget* parent) : CAutofillChooseListPage(kRooms, parent)
{
    // A second name for the base's widget, not another list.
    m_lstRooms = m_lstItems;
}
