/*
 * Reads and writes the user's INI file through short-lived QSettings objects. The store holds no
 * values of its own: each call asks for the path and opens the file again, so a changed path or
 * entry shows on the next call.
 */
#include "data/ProfileStore.h"

#include "data/SettingsLocations.h"

#include <QSettings>

namespace {

QString Key(const QString& section, const QString& entry) { return section + QLatin1Char('/') + entry; }

bool Write(const QString& section, const QString& entry, const QVariant& value)
{
    QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    // An int or a QString arrives here as a QVariant, so both public writers share this path and
    // its error check.
    settings.setValue(Key(section, entry), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

CProfileStoreHolder g_holder;

}  // namespace

bool CProfileStore::WriteString(const QString& section, const QString& entry, const QString& value)
{
    return Write(section, entry, value);
}

bool CProfileStore::WriteInt(const QString& section, const QString& entry, int value)
{
    return Write(section, entry, value);
}

bool CProfileStore::GetInt(const QString& section, const QString& entry, int& value)
{
    // A missing or unusable entry gives 0, and the result is TRUE even then.
    value = ReadInt(section, entry, 0);
    return true;
}

int CProfileStore::ReadInt(const QString& section, const QString& entry, int defaultValue) const
{
    const QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    bool ok = false;
    // Stored values are signed 32-bit (colours too); junk reads as the default.
    const qlonglong v = settings.value(Key(section, entry)).toLongLong(&ok);
    // The range spans signed and unsigned 32-bit values, since either form may be stored.
    // 4294967295 passes and the casts below turn it into -1; 4294967296 gives the default.
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return defaultValue;
    return static_cast<int>(static_cast<quint32>(v));
}

QString CProfileStore::GetString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    const QVariant v = settings.value(Key(section, entry));
    return v.isValid() ? v.toString() : defaultValue;
}

bool CProfileStore::Contains(const QString& section, const QString& entry) const
{
    const QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    return settings.contains(Key(section, entry));
}

CProfileStore& GetProfileStore() { return g_holder.Store(); }
