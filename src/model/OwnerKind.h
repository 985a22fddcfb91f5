#pragma once
// Where the owner of a timetable of each kind lives: its master table and the column of
// the timetable row that holds its ID.
#include "model/MasterStore.h"

#include <QString>

struct OwnerKind {
    const char* viewBy;     // "Class", "Tutor" or "Room"
    MasterTable master;     // master table of the owners
    const char* idColumn;   // owner column of QX_TT_TIMETABLEVIEW_TB
};

// The kind named by this text; null for any other text.
const OwnerKind* FindOwnerKind(const QString& viewBy);
