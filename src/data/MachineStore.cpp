/*
 * Reads and writes single values in the machine-wide INI file, under the group that
 * SettingsLocations names. The path is asked for on each call, so a redirection takes effect at
 * once.
 */
#include "data/MachineStore.h"

#include "data/SettingsLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
QString Key(const QString& name) { return SettingsLocations::MachineGroup() + QLatin1Char('/') + name; }
}

std::optional<QString> MachineStore::Read(const QString& name)
{
    const QString file = SettingsLocations::MachineFile();
    if (!QFileInfo(file).isReadable())
        return std::nullopt;
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant v = settings.value(Key(name));
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool MachineStore::Write(const QString& name, const QString& value)
{
    const QString file = SettingsLocations::MachineFile();
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // An existing file must itself be writable; for a new one the folder must be.
    if (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(Key(name), value);
    // QSettings writes late, so without this sync status() could not report a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
