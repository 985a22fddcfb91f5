/*
 * Chooses the path of each settings file: a path set in the program wins, then the environment
 * variable, then the default.
 */
#include "data/SettingsLocations.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Empty means not set, which is how passing an empty path brings back the other choices.
QString g_machineFile;
QString g_userFile;

QString FromEnvironment(const char* name)
{
    // An unset variable reads as an empty text, so unset and empty both fall through to the
    // default.
    return QString::fromLocal8Bit(qgetenv(name));
}
}  // namespace

QString SettingsLocations::MachineFile()
{
    if (!g_machineFile.isEmpty())
        return g_machineFile;
    const QString env = FromEnvironment("SKEDRA_MACHINE_SETTINGS");
    return env.isEmpty() ? QStringLiteral("/etc/xdg/Velmora/CorvalisPlus/Skedra.ini") : env;
}

QString SettingsLocations::UserFile()
{
    if (!g_userFile.isEmpty())
        return g_userFile;
    const QString env = FromEnvironment("SKEDRA_USER_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Velmora/CorvalisPlus/Skedra.ini");
}

void SettingsLocations::SetMachineFile(const QString& path) { g_machineFile = path; }

void SettingsLocations::SetUserFile(const QString& path) { g_userFile = path; }
