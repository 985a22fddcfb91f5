// The item bar as the main window docks it, beside real timetable windows.
#include "timetable/ItemBar.h"

#include "mainframe/MainFrame.h"
#include "support/AppFixture.h"
#include "timetable/ItemBarDriver_test.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <algorithm>

using namespace itembar_test;

namespace {

// Runs the real CMainFrame over a database with one class and one tutor timetable, each of two
// periods and two days. The frame creates the bar, so tests reach it through the application
// object and not by building one.
class ItemBarFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        db.Exec("insert into QX_TT_CLASS_TB (Name) values ('Form 1')");
        db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')");
        db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, ClassID, Style) values ('Class', 'Form 1', 2, 'Musty')");
        db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, TutorID, Style) values ('Tutor', 'Ann Lee', 2, 'Musty')");
        // The titles name their timetables by the literal IDs 1 and 2, so the two inserts above
        // must be the first rows of that table.
        for (int id : {1, 2}) {
            for (const char* period : {"9:00", "10:00"})
                db.Exec(QString("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%1, '%2', 60)")
                            .arg(id)
                            .arg(period));
            for (const char* day : {"Monday", "Tuesday"})
                db.Exec(QString("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%1, '%2')").arg(id).arg(day));
        }

        frame = std::make_unique<CMainFrame>();
        app->m_pMainWnd = frame.get();
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks m_pMdiArea before using it.
        ASSERT_EQ(frame->OnCreate(), 0);
        frame->resize(900, 640);
        frame->show();
        frame->activateWindow();
        // Qt gives a widget the keyboard focus only in an active window; without this,
        // focusWidget() would stay null in the Tab test.
        QApplication::setActiveWindow(frame.get());
        QApplication::processEvents();
        bar = app->m_pItemBar;
        ASSERT_NE(bar, nullptr);
        // Drops whatever start-up reported, so that a test's check for no messages covers its own
        // steps only.
        fake.Clear();
    }
    void TearDown() override
    {
        // Timetable windows close before the frame goes, as they do when the program ends.
        if (app->m_pMdiArea)
            app->m_pMdiArea->closeAllSubWindows();
        // Deletions posted while the windows close would otherwise wait for an event loop that a
        // test does not run, and so outlive the frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        AppFixture::TearDown();
    }

    CSkedraView* OpenClassTimetable() { return OpenTimetable("Form 1", "Class", 2); }

    // Returns the active view, or null if there is none, so callers assert on the result. The
    // check inside is an EXPECT because a fatal assertion needs a function that returns void.
    CSkedraView* OpenTimetable(const QString& name, const QString& kind, int owner)
    {
        EXPECT_TRUE(CTimetableLoader::OpenTimetable(name, kind, owner)) << fake.LastText().toStdString();
        CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
        if (view)
            view->setFocus();
        QApplication::processEvents();
        return view;
    }

    std::unique_ptr<CMainFrame> frame;
    CItemBar* bar = nullptr;
};

}  // namespace

TEST_F(ItemBarFrameTest, AClassTimetableLeavesThreeSectionsEachAThird)
{
    ASSERT_NE(OpenClassTimetable(), nullptr);
    EXPECT_TRUE(bar->m_editClass->isHidden());
    bar->RelayoutSections();
    const int third = bar->widget()->height() / 3;
    const int width = bar->widget()->width() - 25;
    const QLineEdit* edits[] = {bar->m_editSubject, bar->m_editRoom, bar->m_editTutor};
    const QListWidget* lists[] = {bar->m_listSubject, bar->m_listRoom, bar->m_listTutor};
    for (int k = 0; k < 3; ++k) {
        // With a face 600 high, third is 200: the edit boxes start at 18, 215 and 412, the lists
        // are 158 high, and the last one ends at 590, inside the face.
        EXPECT_EQ(edits[k]->geometry(), QRect(5, 18 + k * (third - 3), width, 18)) << k;
        EXPECT_EQ(lists[k]->geometry(), QRect(5, 38 + k * (third - 3), width, third - 42)) << k;
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// The bar's controls share the face under its title: measured from the bar's outer frame
// the last list ran below the bar's bottom edge.
TEST_F(ItemBarFrameTest, EveryControlLiesInsideTheBarAndEachLabelOverItsOwnBox)
{
    const auto check = [this](const char* name) {
        QWidget* face = bar->widget();
        // The grab includes the child controls. Pixels are looked up by widget coordinates, which
        // match the image at a device pixel ratio of 1.
        const QImage picture = face->grab().toImage();
        const auto isLabelInk = [&picture](int x, int y) {
            const QColor c = picture.pixelColor(x, y);
            // Ink is any pixel clearly redder than it is green or blue. A blended edge of (255,
            // 200, 200) counts with a difference of 55, while black, white and grey have a
            // difference of 0.
            return c.red() - c.green() > 40 && c.red() - c.blue() > 40;
        };
        const auto labels = bar->LabelPlaces();
        std::vector<QRect> boxes;
        for (const ItemBarSectionInfo& info : ItemBarSections()) {
            if (!bar->IsSectionShown(info.section))
                continue;
            for (QWidget* control : {static_cast<QWidget*>(bar->EditOf(info.section)),
                                     static_cast<QWidget*>(bar->ListOf(info.section))}) {
                EXPECT_TRUE(face->rect().contains(control->geometry()))
                    << name << " " << control->objectName().toStdString() << " bottom " << control->geometry().bottom()
                    << " of " << face->height();
                boxes.push_back(control->geometry());
            }
            // The label of this section: above its edit box, below the box before it, and inked.
            const auto label = std::find_if(labels.begin(), labels.end(), [&](const ItemBarLabelPlace& l) {
                return l.text == QLatin1String(info.label);
            });
            // Guards the dereferences below. A fatal failure leaves only the lambda, so the test
            // goes on with its next step.
            ASSERT_NE(label, labels.end()) << name << " " << info.label;
            const QRect edit = bar->EditOf(info.section)->geometry();
            EXPECT_LE(label->y + QFontMetrics(bar->LabelFont()).height(), edit.top()) << name << " " << info.label;
            // Keeps the label from belonging to a higher section: its top must be less than two
            // label heights above the box.
            EXPECT_GT(label->y + ItemBarLabelHeight(), edit.top() - ItemBarLabelHeight()) << name << " " << info.label;
            bool inked = false;
            for (int y = label->y; y < edit.top() && !inked; ++y)
                for (int x = 5; x < 60 && !inked; ++x)
                    inked = isLabelInk(x, y);
            EXPECT_TRUE(inked) << name << " " << info.label;
        }
        // Each shown section adds an edit box and a list, so three sections give 6 boxes and must
        // give 3 labels. A label left over from a hidden section breaks the equality.
        EXPECT_EQ(labels.size() * 2, boxes.size()) << name;
        // No label ink inside any box: a label never runs onto a control.
        for (const QRect& box : boxes)
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x < std::min(box.right(), 60); ++x)
                    ASSERT_FALSE(isLabelInk(x, y)) << name << " at " << x << "," << y;
    };
    check("no timetable");
    ASSERT_NE(OpenClassTimetable(), nullptr);
    frame->resize(900, 700);   // and after a resize of the window
    QApplication::processEvents();
    check("class timetable");
}

// Each Tab goes to the widget that the previous one focused, so one wrong hop also fails the hops
// after it. The first timetable stays open when the second opens, so the second case also shows
// that the order follows the newly active view.
TEST_F(ItemBarFrameTest, TabRunsThroughTheShownSectionsBackToTheTimetable)
{
    struct Case {
        const char* name;
        const char* kind;
        int owner;
        std::vector<QWidget*> chain;   // after m_editSubject, before the timetable
    };
    const Case cases[] = {
        {"Form 1", "Class", 2,
         {bar->m_listSubject, bar->m_editRoom, bar->m_listRoom, bar->m_editTutor, bar->m_listTutor}},
        // The tutor section is hidden: the room list hands straight back to the timetable.
        {"Ann Lee", "Tutor", 2, {bar->m_listSubject, bar->m_editClass, bar->m_listClass, bar->m_editRoom, bar->m_listRoom}},
    };
    for (const Case& c : cases) {
        CSkedraView* view = OpenTimetable(c.name, c.kind, c.owner);
        ASSERT_NE(view, nullptr) << c.name;
        bar->m_editSubject->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), bar->m_editSubject) << c.name;
        for (QWidget* next : c.chain)
            EXPECT_EQ(TabFromFocus(), next) << c.name;
        QWidget* grid = TabFromFocus();
        ASSERT_NE(grid, nullptr) << c.name;
        EXPECT_TRUE(grid == view || view->isAncestorOf(grid)) << c.name << " " << grid->metaObject()->className();
        EXPECT_EQ(view->GetFocusRow(), 2) << c.name;   // the first ordinary cell
        EXPECT_EQ(view->GetFocusColumn(), 1) << c.name;
    }
}

// When the last window closes, every kind can be placed again.
TEST_F(ItemBarFrameTest, ClosingTheLastTimetableShowsEverySectionAgain)
{
    ASSERT_NE(OpenClassTimetable(), nullptr);
    ASSERT_TRUE(bar->m_editClass->isHidden());
    app->m_pMdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    EXPECT_FALSE(bar->m_editClass->isHidden());
    EXPECT_FALSE(bar->m_listClass->isHidden());
    // Four sections share the height again and Tutor is the fourth: a face 600 high gives a
    // quarter of 150 and a top of 18 + 3 * 146 = 456.
    const int quarter = bar->widget()->height() / 4;
    EXPECT_EQ(bar->m_editTutor->y(), 18 + 3 * (quarter - 4));
}
