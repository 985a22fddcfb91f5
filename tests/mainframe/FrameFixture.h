/*
 * Takes a main window through its start-up steps by hand, so that a test begins with a shown,
 * active frame whose menus and shortcut keys are connected. SetUp fills the database before it
 * builds the frame, and the tests then drive the window with Open, PressKey, ModalsOf and
 * CloseAll. No event loop turns between the statements of a test, so the helpers process events
 * and run the idle update themselves. TearDown destroys the frame before the base fixture is taken
 * down.
 */
#pragma once
// A main window as start-up builds it, over a database that holds three saved timetables
// (a class, a tutor and a room) of two days by two periods.
#include "mainframe/ShortcutCommands.h"
#include "mainframe/ColorStatusBar.h"
#include "mainframe/CommandRegistry.h"
#include "mainframe/CommandTable.h"
#include "mainframe/MDIClientWnd.h"
#include "mainframe/MainFrame.h"
#include "mainframe/ShortcutManager.h"
#include "support/AppFixture.h"
#include "timetable/ItemBar.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>

class FrameFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Owner 2 is the ID that the class, tutor and room inserted below without one are expected
        // to get.
        MakeTimetable(1, "Class", "Form 1", "ClassID", 2);
        MakeTimetable(2, "Tutor", "Ann Lee", "TutorID", 2);
        MakeTimetable(3, "Room", "Lab", "RoomID", 2);
        db.Exec("insert into QX_TT_CLASS_TB (Name) values ('Form 1')");
        db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')");
        db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
        BuildFrame();
        // Drops whatever start-up reported, so that a test counts its own messages from zero.
        fake.Clear();
    }

    void TearDown() override
    {
        frame.reset();
        AppFixture::TearDown();
    }

    // The texts go into the SQL as they stand, so name must not contain an apostrophe.
    void MakeTimetable(int id, const char* kind, const char* name, const char* ownerColumn, int owner)
    {
        db.Exec(QStringLiteral("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, %1, Style) values (%2, '%3', "
                               "'%4', %5, 'Black and White')")
                    .arg(QLatin1String(ownerColumn)).arg(id).arg(QLatin1String(kind)).arg(QLatin1String(name)).arg(owner));
        // Two periods and two days give the ordinary cells (2,1) to (3,2) that the tests select
        // and check.
        for (const char* period : {"9:00", "10:00"})
            db.Exec(QStringLiteral("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%1, "
                                   "'%2', 60)").arg(id).arg(QLatin1String(period)));
        for (const char* day : {"Monday", "Tuesday"})
            db.Exec(QStringLiteral("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%1, '%2')")
                        .arg(id).arg(QLatin1String(day)));
    }

    // What start-up does between creating the frame and showing it.
    void BuildFrame()
    {
        frame = std::make_unique<CMainFrame>();
        app->m_pMainWnd = frame.get();
        // A failure here leaves BuildFrame but not its caller; a test that calls it directly goes
        // on.
        ASSERT_EQ(frame->OnCreate(), 0);
        frame->LoadStartupMenu();
        frame->LoadTimetableMenu();
        frame->LoadFrameMenu();
        CShortcutManager& manager = frame->ShortcutManager();
        manager.Connect(&frame->Commands(), CommandTable::DefaultAccelerators(), true);
        RegisterShortcutCommands(manager, CommandTable::DefaultAccelerators());
        // Load comes after the default keys are connected and the commands registered; keys saved
        // by an earlier frame are then found again in this one.
        manager.Load(QStringLiteral("Settings"));
        frame->UpdateFrameMenu();
        frame->resize(1100, 760);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        QApplication::processEvents();
    }

    CSkedraView* Open(const char* name, const char* kind, int owner)
    {
        // EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(CTimetableLoader::OpenTimetable(QLatin1String(name), QLatin1String(kind), owner))
            << fake.LastText().toStdString();
        QApplication::processEvents();
        frame->OnIdleUpdate();
        return CTimetableWindows::GetActiveTimetableView();
    }

    void CloseAll()
    {
        frame->m_wndMDIClient->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::processEvents();
        frame->OnIdleUpdate();
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* action : frame->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // Compares the title with its ampersand, as in "&Help"; null when no such menu is shown at the
    // moment.
    QMenu* Menu(const char* title) const
    {
        for (QAction* action : frame->menuBar()->actions())
            if (action->text() == QLatin1String(title))
                return action->menu();
        return nullptr;
    }

    // Runs the step; every modal window it opens is noted (class and caption) and cancelled.
    QStringList ModalsOf(const std::function<void()>& step)
    {
        QStringList seen;
        QTimer closer;
        // step blocks inside the dialog's own event loop, where this timer still fires; reject
        // ends that loop and lets step return. A modal window that is not a QDialog is neither
        // noted nor closed.
        QObject::connect(&closer, &QTimer::timeout, [&seen] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen << QStringLiteral("%1: %2").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
                modal->reject();
            }
        });
        closer.start(0);
        step();
        return seen;
    }

    // Sends both events straight to target, wherever the focus is, and returns after they are
    // handled.
    void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }

    std::unique_ptr<CMainFrame> frame;
};
