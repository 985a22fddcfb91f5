#pragma once
// Where the two settings stores live. The machine-wide store holds the database location
// ("DBPath", "ConStrg"); the per-user profile holds everything else. Tests redirect both,
// and so can the environment (SKEDRA_MACHINE_SETTINGS, SKEDRA_USER_SETTINGS).
#include <QString>

namespace SettingsLocations {
QString MachineFile();
QString UserFile();
void SetMachineFile(const QString& path);   // empty restores the default
void SetUserFile(const QString& path);
// The group of the machine-wide key's values within its file.
inline QString MachineGroup() { return QStringLiteral("Ver 1.0"); }
}
