#pragma once
// The program's start-up in its fixed order (progress window, database, defaults, main
// window, menus, keyboard shortcuts, first-run setup wizard) and the idle handler that keeps
// the status bar's hints and clock.
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <memory>

class CMainFrame;
class CPleaseWaitDlg;
class CSkedraApp;

class CStartup : public QObject {
    Q_OBJECT
public:
    explicit CStartup(CSkedraApp& app);
    ~CStartup() override;   // the main window goes first, while the application still exists

    // True to run the event loop, false to end the program (the message has been shown).
    bool InitInstance();
    // One idle pass: the hints on the first pass, the clock on every pass.
    bool OnIdle(int count);
    // Runs OnIdle whenever the event loop has nothing left to do (once connected, again
    // does nothing).
    void StartIdleHandling();

    CMainFrame* Frame() const { return m_pFrame.get(); }
    // Ticks once a second while idle handling runs, moving the status bar's clock.
    const QTimer& ClockTimer() const { return m_clockTimer; }
    int IdleCount() const { return m_nIdleCount; }
    // The steps the progress window showed, in order.
    const QStringList& ProgressSteps() const { return m_arrSteps; }

    static const char* const kClockFormat;
    // The idle text of the status bar's first pane.
    static const char* const kIdleHint;

private:
    void Progress(const QString& step);
    void EndProgress();
    void ConnectShortcuts();
    void ShowClock();

    CSkedraApp& m_app;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CPleaseWaitDlg> m_pWaitDlg;
    QStringList m_arrSteps;
    int m_nIdleCount = 0;
    QMetaObject::Connection m_idleConnection;
    QTimer m_clockTimer;
};
