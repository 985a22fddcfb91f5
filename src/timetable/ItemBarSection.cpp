/*
 * Keeps the fixed texts of the item bar's sections in one table and picks from it by section, and
 * turns a result code into the refusal text for its section.
 */
#include "timetable/ItemBarSection.h"

const char* const kItemBarSubjectQuestion =
    "This Subject is not Allotted to the specified Tutor.\nDo you want to do it now?";

const std::array<ItemBarSectionInfo, 4>& ItemBarSections()
{
    static const std::array<ItemBarSectionInfo, 4> sections = {{
        {ItemBarSection::Subject, "QX_TT_SUBJECT_TB", "New Subject",
         "The Subject already Exist...Choose Another", "Subject"},
        {ItemBarSection::Class, "QX_TT_CLASS_TB", "New Class", "The Class already Exist...Choose Another",
         "Class"},
        {ItemBarSection::Room, "QX_TT_ROOM_TB", "New Room", "The Room already Exist...Choose Another", "Room"},
        {ItemBarSection::Tutor, "QX_TT_TUTOR_TB", "New Tutor", "The Tutor already Exist...Choose Another",
         "Tutor"},
    }};
    return sections;
}

const ItemBarSectionInfo& ItemBarSectionOf(ItemBarSection section)
{
    // The enum value is the index, with no range check, so the table's rows must stay in enum
    // order: Tutor is 3 and reads the fourth row.
    return ItemBarSections()[static_cast<size_t>(section)];
}

QString ItemBarResultMessage(ItemBarSection section, int resultCode)
{
    struct Report {
        ItemBarSection section;
        int code;
        const char* text;
    };
    static const Report reports[] = {
        {ItemBarSection::Tutor, 1, "The Tutor is already allotted in another class for the suggested hour"},
        {ItemBarSection::Tutor, 2, "The Selected Tutor is Not Teaching this Subject"},
        {ItemBarSection::Room, 1, "The Room is allotted in another Class for the suggested hour"},
        {ItemBarSection::Class, 1, "There is a clash in the allotment of this Class for the suggested hour"},
    };
    // Section and code must both match, since the same code means different things: Tutor with 1
    // and Room with 1 give different texts.
    for (const Report& r : reports) {
        if (r.section == section && r.code == resultCode)
            return QString::fromUtf8(r.text);
    }
    // Room with 2 or Subject with 1 ends here, as does 0.
    return {};
}
