// Skedra: the timetable editor. The program object and the start-up sequence do the work.
#include "app/QtPlatformServices.h"
#include "app/SkedraApp.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skedra"));
    CQtPlatformServices services;
    Platform::Install(&services);
    CSkedraApp app;
    if (!app.CheckDatabaseSettings() || !app.OpenDatabase())
        return 1;
    app.ApplyDefaultSettings();
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Skedra"));
    frame.showMaximized();
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
