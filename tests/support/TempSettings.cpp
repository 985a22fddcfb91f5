#include "support/TempSettings.h"

#include "data/SettingsLocations.h"

TempSettings::TempSettings()
{
    SettingsLocations::SetMachineFile(MachineFile());
    SettingsLocations::SetUserFile(UserFile());
}

TempSettings::~TempSettings()
{
    // Never fall back to the real stores: point at a folder that is gone.
    SettingsLocations::SetMachineFile(QStringLiteral("/nonexistent/skedra-test/machine.ini"));
    SettingsLocations::SetUserFile(QStringLiteral("/nonexistent/skedra-test/user.ini"));
}
