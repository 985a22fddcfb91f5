#pragma once
// The "Open File Tabs Bar" along the bottom of the main window: one tab per open timetable
// window. A click on a tab activates its window; the idle update keeps texts and selection
// in step with the windows.
#include <QPointer>
#include <QToolBar>

class CViewTabCtrl;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

class CViewManager : public QToolBar {
    Q_OBJECT
public:
    explicit CViewManager(QWidget* parent = nullptr);

    // Places the bar along the frame's bottom edge. False when it cannot.
    bool Create(QMainWindow* frame, QMdiArea* client, int id);

    void AddView(const QString& text, QMdiSubWindow* frame);
    void RemoveView(QMdiSubWindow* frame);
    void SetViewName(const QString& text, QMdiSubWindow* frame);
    int GetTabCount() const;
    QMdiSubWindow* GetTabFrame(int index, QString* text = nullptr) const;
    CViewTabCtrl* TabCtrl() const { return m_pTabCtrl; }

    // Tab texts follow the window titles, the active window's tab is selected, and the tabs
    // hide while no timetable window is active.
    void OnIdleUpdate();

    static constexpr int kThickness = 32;
    static constexpr int kLeftInset = 10;

private:
    void Activate(QMdiSubWindow* frame);

    CViewTabCtrl* m_pTabCtrl = nullptr;
    QPointer<QMdiArea> m_pClient;
};
