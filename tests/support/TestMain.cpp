// Every test executable runs on the offscreen platform, with the settings stores pointed
// away from the real ones until a test sets its own.
#include "data/SettingsLocations.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SettingsLocations::SetMachineFile(QStringLiteral("/nonexistent/skedra-test/machine.ini"));
    SettingsLocations::SetUserFile(QStringLiteral("/nonexistent/skedra-test/user.ini"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skedra"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
