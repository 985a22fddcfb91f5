/*
 * Finds an owner kind by its view-by text in a fixed list.
 */
#include "wizards/OwnerKind.h"

namespace {

constexpr OwnerKind kKinds[] = {
    {"Class", "QX_TT_CLASS_TB", "ClassID"},
    {"Tutor", "QX_TT_TUTOR_TB", "TutorID"},
    {"Room", "QX_TT_ROOM_TB", "RoomID"},
};

}  // namespace

// The match is case-sensitive: "class" gives null. The result points at static data.
const OwnerKind* FindOwnerKind(const QString& viewBy)
{
    for (const OwnerKind& kind : kKinds)
        if (viewBy == QLatin1String(kind.viewBy))
            return &kind;
    return nullptr;
}
