#pragma once
// The master-table side of the item bar: reading a section's names and adding a typed one.
// Database failures raise CDbError; the bar reports them.
#include "timetable/ItemBarSection.h"

#include <QString>
#include <functional>

namespace ItemBarNames {

// Hands every name of the section's table but the placeholder row to `add`, in the order
// the table returns them.
void ReadNames(ItemBarSection section, const std::function<void(const QString&)>& add);

// Refused: the name holds a control character.
enum class AddResult { Ignored, Added, Duplicate, Refused };

// Trims the typed text and inserts it unless it is empty, the section's reserved text,
// holds a control character or is already in the table. `stored` receives the trimmed name.
AddResult AddName(ItemBarSection section, const QString& typed, QString* stored = nullptr);

}  // namespace ItemBarNames
