// Skedra: the timetable editor. The application object and the start-up sequence do the work.
#include "shell/QtPlatformServices.h"
#include "app/SkedraApp.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    Q_INIT_RESOURCE(skedra);
    QApplication::setApplicationName(QStringLiteral("Skedra"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/skedra.png")));
    CQtPlatformServices services;
    Platform::Install(&services);
    CSkedraApp app;
    auto startup = std::make_unique<CStartup>(app);
    if (!startup->InitInstance()) {
        startup.reset();
        app.ExitInstance();
        return 1;
    }
    startup->StartIdleHandling();
    const int code = QApplication::exec();
    startup.reset();   // the main window and its shortcuts go while the application exists
    app.ExitInstance();
    return code;
}
