/*
 * Ties a profile entry's names and default to typed access through the profile store. Nothing is
 * cached, so each Read sees the stored value.
 */
#pragma once
// One profile entry, declared once with its section, name and default:
//   static const Setting<int> kLoadTimetableList{"Local Settings", "LoadTimeTableListCtrl", 1};
#include "data/ProfileStore.h"

#include <QString>
#include <type_traits>

// Any T but QString travels as an int, so it must convert both ways without loss; a bool is stored
// as 1 or 0.
template <typename T>
struct Setting {
    const char* section;
    const char* entry;
    T defaultValue;

    T Read() const
    {
        // Must be constexpr: the int casts would not compile for a QString.
        if constexpr (std::is_same_v<T, QString>)
            return GetProfileStore().GetString(QLatin1String(section), QLatin1String(entry), defaultValue);
        else
            return static_cast<T>(GetProfileStore().ReadInt(QLatin1String(section), QLatin1String(entry),
                                                           static_cast<int>(defaultValue)));
    }
    bool Write(const T& value) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return GetProfileStore().WriteString(QLatin1String(section), QLatin1String(entry), value);
        else
            return GetProfileStore().WriteInt(QLatin1String(section), QLatin1String(entry), static_cast<int>(value));
    }
};
