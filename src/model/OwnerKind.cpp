/*
 * Matches a view text, case included, against a fixed table.
 */
#include "model/OwnerKind.h"

namespace {

// Static storage keeps the returned pointers valid throughout the run.
constexpr OwnerKind kKinds[] = {
    {"Class", MasterTable::Class, "ClassID"},
    {"Tutor", MasterTable::Tutor, "TutorID"},
    {"Room", MasterTable::Room, "RoomID"},
};

}  // namespace

const OwnerKind* FindOwnerKind(const QString& viewBy)
{
    for (const OwnerKind& kind : kKinds)
        if (viewBy == QLatin1String(kind.viewBy))
            return &kind;
    return nullptr;
}
