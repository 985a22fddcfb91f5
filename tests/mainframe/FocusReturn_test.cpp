// When a message box or a dialog closes, the keyboard is back where it was: the main
// window is active again and the timetable grid has the focus, so the window's keys act
// without a click. ctest runs this on the offscreen platform; scripts/check-focus-return.sh
// runs it on a real X server, bare and under a window manager, where activation is the
// server's and the window manager's business and arrives late.
#include "mainframe/FocusWindowKeys.h"
#include "mainframe/FrameFixture.h"
#include "shell/QtPlatformServices.h"
#include "timetable/TimetableGrid.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QThread>

namespace {

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 4000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QString Describe(const QObject* object)
{
    return object ? QStringLiteral("%1 \"%2\"").arg(QLatin1String(object->metaObject()->className()),
                                                    object->objectName())
                  : QStringLiteral("nothing");
}

// The real boxes and dialogs of the desktop, for as long as the test runs.
class RealDialogs {
public:
    RealDialogs() : m_previous(Platform::Install(&m_services)) {}
    ~RealDialogs() { Platform::Install(m_previous); }

private:
    CQtPlatformServices m_services;
    Platform::Services* m_previous;
};

class FocusReturnTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        frame->activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return frame->isActiveWindow(); })) << "the main window never became active";
        view = Open("Form 1", "Class", 2);
        ASSERT_NE(view, nullptr);
        grid = view->m_pGrid;
        ClickCell(2, 1);
        ASSERT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == grid; }));
        // Every modal window that comes up is closed with Escape once it has the keyboard.
        QObject::connect(&closer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && (modal->isActiveWindow() || !QGuiApplication::focusWindow()))
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        closer.start(50);
    }

    void ClickCell(int row, int column)
    {
        QRect cell;
        ASSERT_TRUE(grid->GetCellRect(row, column, &cell));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    CSkedraView* view = nullptr;
    CTimetableGrid* grid = nullptr;
    QTimer closer;
};

}  // namespace

TEST_F(FocusReturnTest, AfterABoxOrADialogTheGridHasTheKeysAgain)
{
    RealDialogs dialogs;
    struct Case {
        const char* name;
        std::function<void()> step;
    };
    const Case cases[] = {
        // At start-up the first box comes before the main window's activation.
        {"a box while no window is active yet",
         [this] {
             QApplication::setActiveWindow(nullptr);
             Platform::Message(QStringLiteral("Tip"), Platform::Icon::None, Platform::Buttons::Ok, frame.get());
         }},
        {"a box of the main window",
         [this] { Platform::Message(QStringLiteral("Please Select A Position"), Platform::Icon::None,
                                    Platform::Buttons::Ok, frame.get()); }},
        {"a box without an owner", [] { Platform::Message(QStringLiteral("No TimeTable is open")); }},
        {"the Open Time Table dialog, by Ctrl+O", [] { PressOnFocusWindow(Qt::Key_O, Qt::ControlModifier); }},
        {"a folder dialog and then a box, by Ctrl+B", [] { PressOnFocusWindow(Qt::Key_B, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        ClickCell(2, 1);   // one cell selected
        ASSERT_FALSE(grid->IsCellSelected(3, 2)) << c.name;
        c.step();
        EXPECT_TRUE(WaitUntil([this] {
            return QGuiApplication::focusWindow() == frame->windowHandle() && QApplication::focusWidget() == grid;
        })) << c.name << ": the keyboard is with " << Describe(QGuiApplication::focusWindow()).toStdString()
            << " and the focus on " << Describe(QApplication::focusWidget()).toStdString();
        // Ctrl+A reaches the grid with no click in between.
        ASSERT_TRUE(PressOnFocusWindow(Qt::Key_A, Qt::ControlModifier)) << c.name << ": no window has the keyboard";
        EXPECT_TRUE(grid->IsCellSelected(3, 2)) << c.name << ": Ctrl+A did not select the timetable";
        if (HasFailure())
            return;
    }
}

// The Tip of the Day's Close hands the focus to the item bar: a control of the main window
// that the dialog itself gave the focus to keeps it.
TEST_F(FocusReturnTest, AControlTheDialogGaveTheFocusToKeepsIt)
{
    QLineEdit* subject = app->m_pItemBar->m_editSubject;
    QDialog dialog(frame.get());
    QTimer::singleShot(0, &dialog, [&] {
        subject->setFocus();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == subject; }))
        << "the focus is on " << Describe(QApplication::focusWidget()).toStdString();
}
