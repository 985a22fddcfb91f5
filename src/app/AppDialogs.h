#pragma once
// The application's About, Show Creators and Tip of the Day commands, and the tip that
// start-up shows. Each takes the window that owns its dialog (the main window when none).
#include <QStringList>

class QWidget;

class CAppDialogs {
public:
    // About Skedra with the version text.
    static void OnAppAbout(QWidget* parent = nullptr);
    // About Skedra with the people who made the program.
    static void OnShowCreators(QWidget* parent = nullptr);
    static void ShowTipOfTheDay(QWidget* parent = nullptr);
    // At start-up: the tip, unless the user turned tips off or the program was started
    // for embedding or automation.
    static void ShowTipAtStartup(QWidget* parent = nullptr);

    // A start from the desktop or the shell, not for embedding or automation.
    static bool IsPlainStart(const QStringList& arguments);

private:
    static void ShowAbout(int mode, QWidget* parent);
};
