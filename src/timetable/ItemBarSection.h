#pragma once
// The four sections of the item bar and everything that differs between them.
#include <QString>
#include <array>

enum class ItemBarSection { Subject = 0, Class = 1, Room = 2, Tutor = 3 };

struct ItemBarSectionInfo {
    ItemBarSection section;
    const char* table;              // the master table the section lists and adds to
    const char* reservedText;       // a name that is never added
    const char* duplicateMessage;   // shown when the typed name is already in the table
    const char* label;              // painted over the section
};

// In creation and layout order: Subject, Class, Room, Tutor.
const std::array<ItemBarSectionInfo, 4>& ItemBarSections();
const ItemBarSectionInfo& ItemBarSectionOf(ItemBarSection section);

// The refusal a placement's result code stands for in a section, or an empty text when
// the code is not reported there. The subject's code 1 is a question, not a refusal.
QString ItemBarResultMessage(ItemBarSection section, int resultCode);
extern const char* const kItemBarSubjectQuestion;
