/*
 * Paints the backdrop behind the timetable windows and tracks each of those windows from the
 * moment it is polished until it leaves the viewport. An event filter on the viewport drives the
 * tracking: it calls OnChildCreated and OnChildDestroyed, which share m_children, the tab bar and
 * m_bChildMaximised. Attach belongs before the first timetable window, because a window polished
 * while there is no tab bar is recorded but gets no tab. The icon list is optional, so code that
 * uses m_pList tests it first, and the colour and picture setters pass their result on to it when
 * it exists. List items refer to the records in m_arrItems by address, which ties the life of the
 * records to each fill.
 */
#include "mainframe/MDIClientWnd.h"

#include "app/SkedraApp.h"
#include "data/ProfileStore.h"
#include "data/Setting.h"
#include "mainframe/TimeTableListCtrl.h"
#include "mainframe/TimetableLink.h"
#include "mainframe/ViewManager.h"
#include "resource.h"
#include "timetable/ItemBar.h"

#include <algorithm>
#include <QApplication>
#include <QChildEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QTimer>

namespace {

const QString kSettings = QStringLiteral("Settings");
const Setting<int> kChildWinState{"Settings", "TVChildWinState", 0};
const Setting<int> kBkBitmap{"Settings", "TVBkBitmap", 1};
const Setting<int> kDispType{"Settings", "TVDispType", CMDIClientWnd::kCentre};
const Setting<QString> kFileName{"Settings", "TVFileName", QString()};
const Setting<QString> kLogoFont{"Settings", "TVLogoFont", QString()};

COLORREF SystemColour(QPalette::ColorRole role) { return FromQColor(QApplication::palette().color(role)); }

// The profile holds plain integers, so a colour is cast to int on its way in and back to COLORREF
// by the caller. The caller passes the present colour as fallback.
int ReadColour(const char* entry, COLORREF fallback)
{
    return GetProfileStore().ReadInt(kSettings, QLatin1String(entry), static_cast<int>(fallback));
}

QFont DefaultLogoFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    // Multiplying before dividing keeps the integer sum exact: 18 * 96 / 72 = 1728 / 72 = 24
    // pixels, which is 18 points at 96 dots per inch. A pixel size does not change with the
    // resolution of the screen.
    font.setPixelSize(18 * 96 / 72);
    font.setBold(true);
    return font;
}

// Kind of a saved timetable -> its picture in the icon list.
int ImageOfKind(const QString& kind)
{
    // The numbers index the pictures array in FillTimetableList, so the two must be changed
    // together.
    if (kind == QLatin1String("Class"))
        return 2;
    if (kind == QLatin1String("Room"))
        return 0;
    if (kind == QLatin1String("Tutor"))
        return 1;
    // An unknown kind has no picture; FillTimetableList skips such an entry.
    return -1;
}

}  // namespace

CMDIClientWnd::CMDIClientWnd(QWidget* parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("MDIClient"));
    // Sub-windows are children of the viewport, not of the area itself, so their child events can
    // be seen only there.
    viewport()->installEventFilter(this);
    // The defaults go in first because ReadSettings uses the present colours as fallbacks and
    // reads the picture file only while m_strFileName is empty.
    ResetAppearance(true, true);
    ReadSettings();
}

CMDIClientWnd::~CMDIClientWnd()
{
    // Saved before anything is taken down. The open or maximised state of the child windows is not
    // part of this; OnChildDestroyed writes that when the last window goes.
    WriteSettings();
    // The windows go with the area's own destruction; none of their signals may reach us then.
    viewport()->removeEventFilter(this);
    for (QObject* child : m_children.keys())
        child->disconnect(this);
    m_children.clear();
    // A tab bar passed in by the caller is left alone. The guarded pointer turns null if the bar
    // has already been destroyed elsewhere, so it is not deleted twice.
    if (m_bOwnsTabsBar && m_pTabsBar)
        delete m_pTabsBar.data();
}

void CMDIClientWnd::ReadSettings()
{
    m_bChildMaximised = kChildWinState.Read() != 0;
    const QString font = kLogoFont.Read();
    if (!font.isEmpty())
        m_logoFont.fromString(font);
    m_bBkBitmap = kBkBitmap.Read();
    m_crLogo = static_cast<COLORREF>(ReadColour("TVLogoColor", m_crLogo));
    // SetBackColour rather than a plain assignment, because the brush used for painting has to
    // follow the colour.
    SetBackColour(static_cast<COLORREF>(ReadColour("TVBackColor", m_crBackground)));
    SetDisplayType(kDispType.Read());
    // The constructor has just cleared the name, so the saved file is tried there. A file that no
    // longer loads leaves both the picture and the name as they were.
    if (m_strFileName.isEmpty()) {
        const QString file = kFileName.Read();
        if (!file.isEmpty())
            SetBackgroundBitmapFile(file);
    }
}

void CMDIClientWnd::WriteSettings() const
{
    CProfileStore& store = GetProfileStore();
    CProfileBatch batch(store);   // one write of the file, and one word if it fails
    kLogoFont.Write(m_logoFont.toString());
    store.WriteInt(kSettings, QStringLiteral("TVLogoColor"), static_cast<int>(m_crLogo));
    store.WriteInt(kSettings, QStringLiteral("TVBackColor"), static_cast<int>(m_crBackground));
    kDispType.Write(m_nDisplayType);
    kBkBitmap.Write(m_bBkBitmap);
    kFileName.Write(m_strFileName);
    batch.End();
}

// With a null tabsBar the window makes its own and marks it for deletion in the destructor. The
// result is that of the tab bar's Create, and the frame's creation fails when it is false.
bool CMDIClientWnd::Attach(QMainWindow* frame, CViewManager* tabsBar, int tabsBarId)
{
    m_pFrame = frame;
    if (!tabsBar) {
        tabsBar = new CViewManager(frame);
        m_bOwnsTabsBar = true;
    }
    m_pTabsBar = tabsBar;
    return m_pTabsBar->Create(frame, this, tabsBarId);
}

// Returns to the palette's colours and the default font and layout. With resetPicture false the
// loaded picture stays on screen, though its file name is forgotten. SetBackColour comes last
// since it also rebuilds the brush, repaints and updates the list.
void CMDIClientWnd::ResetAppearance(bool backgroundPicture, bool resetPicture)
{
    m_bBkBitmap = backgroundPicture ? 1 : 0;
    m_crLogo = SystemColour(QPalette::Button);
    m_logoFont = DefaultLogoFont();
    m_nDisplayType = kCentre;
    m_strFileName.clear();
    if (resetPicture)
        m_picture = QPixmap();
    SetBackColour(SystemColour(QPalette::Dark));
}

// The one place where colour and brush change together; setting m_crBackground alone would leave
// the old colour on screen. It works before the list exists, as in the constructor.
void CMDIClientWnd::SetBackColour(COLORREF colour)
{
    m_crBackground = colour;
    m_brush = QBrush(ToQColor(colour));
    viewport()->update();
    if (m_pList) {
        QPalette palette = m_pList->palette();
        palette.setColor(QPalette::Base, ToQColor(colour));
        // Names stay readable whatever colour the user chose.
        palette.setColor(QPalette::Text, ToQColor(colour).lightness() < 128 ? Qt::white : Qt::black);
        m_pList->setPalette(palette);
        m_pList->SetBackground(&m_picture, &m_brush);
    }
}

QString CMDIClientWnd::BitmapPath(int resourceId)
{
    switch (resourceId) {
    case IDB_BACKGROUND: return QStringLiteral(":/bitmaps/background.png");
    case IDB_CLASS_ICON: return QStringLiteral(":/bitmaps/class.png");
    case IDB_TUTOR_ICON: return QStringLiteral(":/bitmaps/tutor.png");
    case IDB_ROOM_ICON: return QStringLiteral(":/bitmaps/room.png");
    default: return QString();
    }
}

bool CMDIClientWnd::SetBackgroundBitmap(int resourceId)
{
    // Dropped before the load, so an unknown id or a failed load leaves the bare background
    // colour. SetBackgroundBitmapFile behaves differently and keeps the old picture on failure.
    m_picture = QPixmap();
    const QString path = BitmapPath(resourceId);
    if (path.isEmpty() || !m_picture.load(path)) {
        viewport()->update();
        return false;
    }
    if (m_pList)
        m_pList->SetBackground(&m_picture, &m_brush);
    viewport()->update();
    return true;
}

bool CMDIClientWnd::SetBackgroundBitmapFile(const QString& fileName)
{
    // Loaded into a local first: a missing or unreadable file changes neither the picture nor the
    // name that WriteSettings will store.
    QPixmap picture;
    if (!picture.load(fileName))
        return false;
    m_picture = picture;
    m_strFileName = fileName;
    if (m_pList)
        m_pList->SetBackground(&m_picture, &m_brush);
    viewport()->update();
    return true;
}

void CMDIClientWnd::SetDisplayType(int type)
{
    // The value is not checked here. Whatever is neither kTile nor kStretch is painted centred, so
    // an odd number from the profile still gives a usable background.
    m_nDisplayType = type;
    viewport()->update();
}

void CMDIClientWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // The colour first in every mode: a picture may have transparent parts.
    painter.fillRect(area, m_brush);
    if (m_picture.isNull())
        return;
    switch (m_nDisplayType) {
    case kTile:
        painter.drawTiledPixmap(area, m_picture);
        break;
    case kStretch:
        painter.drawPixmap(area, m_picture);
        break;
    default:
        // A picture larger than the area gets a negative origin and loses the same amount on both
        // sides. In an area 800 wide, a picture 600 wide starts at 100 and one 1000 wide starts at
        // -100.
        painter.drawPixmap((area.width() - m_picture.width()) / 2, (area.height() - m_picture.height()) / 2,
                           m_picture);
        break;
    }
}

void CMDIClientWnd::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    const QSize size = viewport()->size();
    // m_lastSize starts out as an invalid size, which counts as empty, so the first resize lands
    // here and only records the size and places the list.
    if (m_lastSize.isEmpty()) {
        m_lastSize = size;
        PlaceList();
        return;
    }
    if (size == m_lastSize)
        return;
    m_lastSize = size;
    viewport()->update();
    PlaceList();
}

void CMDIClientWnd::PlaceList()
{
    // The list is in no layout; it covers the viewport only because this is called again after
    // each change of size.
    if (m_pList)
        m_pList->setGeometry(viewport()->rect());
}

// ---------------------------------------------------------------- timetable windows

QList<QPoint> CMDIClientWnd::IconPlaces(const QSize& area, const QList<QSize>& icons)
{
    // Worked example: in an area of 250 x 200, three icons of 100 x 30 go to (0, 170), (100, 170)
    // and, as 200 + 100 exceeds 250, to (0, 140) in a new row.
    QList<QPoint> places;
    int x = 0;
    int rowBottom = area.height();
    int rowHeight = 0;
    for (const QSize& icon : icons) {
        // The test for x > 0 lets an icon wider than the whole area stay at the start of its row;
        // without it an empty row would be opened first.
        if (x > 0 && x + icon.width() > area.width()) {
            x = 0;
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        // Icons stand on the bottom edge of their row, so a lower icon beside a taller one is
        // aligned at the foot. The tallest decides how far up the next row begins.
        places.append(QPoint(x, rowBottom - icon.height()));
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
    return places;
}

void CMDIClientWnd::ArrangeIcons()
{
    // The two lists grow in step, so places[i] belongs to icons[i].
    QList<QMdiSubWindow*> icons;
    QList<QSize> sizes;
    for (QMdiSubWindow* window : subWindowList())
        if (window->isMinimized() && !window->isHidden()) {
            icons.append(window);
            sizes.append(window->size());
        }
    const QList<QPoint> places = IconPlaces(viewport()->size(), sizes);
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->move(places[i]);
}

bool CMDIClientWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport()) {
        // Polished means fully built and about to be shown: the moment to decide its state.
        if (event->type() == QEvent::ChildPolished) {
            // The icon list is a child of the viewport too; the cast lets only timetable windows
            // through. The lookup keeps a window that is polished again from getting a second
            // record and tab.
            if (auto* child = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                if (!m_children.contains(child))
                    OnChildCreated(child);
        } else if (event->type() == QEvent::ChildRemoved) {
            // The child may already be partly destroyed here, so it is used as a plain QObject
            // address to find its record. A cast to its real type could fail by now.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (m_children.contains(child))
                OnChildDestroyed(child);
        }
    }
    // The events are only observed; the base class still gets each of them.
    return QMdiArea::eventFilter(watched, event);
}

void CMDIClientWnd::OnChildCreated(QMdiSubWindow* child)
{
    // A new window copies the state of the active one, or of the last tab when no other is active.
    // With no tabs yet, m_bChildMaximised keeps the value from the profile or from the last window
    // closed. This must run before AddView, or the new window could be taken as its own model.
    if (m_pTabsBar && m_pTabsBar->GetTabCount() > 0) {
        QMdiSubWindow* active = currentSubWindow();
        if (!active || active == child)
            active = m_pTabsBar->GetTabFrame(m_pTabsBar->GetTabCount() - 1);
        if (active)
            m_bChildMaximised = active->isMaximized();
    }
    // Title and state are copied because OnChildDestroyed can no longer ask the window for them.
    // The record must exist before the window is maximised below, since the handlers ignore
    // windows without one.
    m_children.insert(child, {child->windowTitle(), child->isMaximized()});
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this, child](Qt::WindowStates, Qt::WindowStates now) {
        if (m_children.contains(child))
            m_children[child].maximised = now.testFlag(Qt::WindowMaximized);
    });
    connect(child, &QWidget::windowTitleChanged, this, [this, child](const QString& title) {
        if (m_children.contains(child))
            m_children[child].title = title;
    });
    if (m_bChildMaximised)
        child->setWindowState(child->windowState() | Qt::WindowMaximized);
    if (m_pTabsBar)
        m_pTabsBar->AddView(QString(), child);
    KeepListBehind();
    emit SubWindowsChanged();
}

void CMDIClientWnd::OnChildDestroyed(QObject* child)
{
    // Taking the record out first makes the emptiness test below tell whether this was the last
    // window, and makes a repeated removal event for the same address do nothing.
    const ChildRecord record = m_children.take(child);
    if (m_children.isEmpty()) {
        m_bChildMaximised = record.maximised;
        // Written at once, as the state for the first window of the next run.
        kChildWinState.Write(m_bChildMaximised ? 1 : 0);
    }
    RemoveOpenTitle(record.title);
    if (m_pTabsBar)
        m_pTabsBar->RemoveView(static_cast<QMdiSubWindow*>(child));
    if (CSkedraApp* app = CSkedraApp::Instance(); app && app->m_pItemBar)
        app->m_pItemBar->RelayoutSections();
    // Signals wait until the window is gone from the area's own list.
    QTimer::singleShot(0, this, [this] { emit SubWindowsChanged(); });
}

void CMDIClientWnd::RemoveOpenTitle(const QString& title)
{
    TimetableLink::RemoveOpenTitle(title);
}

void CMDIClientWnd::KeepListBehind()
{
    // The list and the timetable windows are siblings in the viewport. A raised list would cover
    // the windows, so it goes to the bottom after its creation, after a click or Tab in it, and
    // after each new window.
    if (m_pList)
        m_pList->lower();
}

// ---------------------------------------------------------------- the icon list

bool CMDIClientWnd::CreateTimetableList()
{
    // A second call changes nothing; otherwise there would be two lists on top of each other.
    if (m_pList)
        return true;
    m_pList = new CTimeTableListCtrl(viewport());
    m_pList->setObjectName(QStringLiteral("TimetableList"));
    m_pList->setProperty("controlId", IDC_TIMETABLE_LIST);
    PlaceList();
    m_pList->show();
    KeepListBehind();
    connect(m_pList, &CTimeTableListCtrl::OpenRequested, this, &CMDIClientWnd::OpenSelectedTimetable);
    connect(m_pList, &CTimeTableListCtrl::MouseReleased, this, &CMDIClientWnd::KeepListBehind);
    connect(m_pList, &CTimeTableListCtrl::TabPressed, this, [this] {
        KeepListBehind();
        if (CSkedraApp* app = CSkedraApp::Instance(); app && app->m_pItemBar && app->m_pItemBar->m_editSubject)
            app->m_pItemBar->m_editSubject->setFocus(Qt::TabFocusReason);
    });
    // Needs m_pList to be set, as this gives the list its palette. The lightness is (255 + 200) /
    // 2 = 227, so the names come out black. CMainFrame::OnCreate replaces this colour with the
    // preferred one straight afterwards.
    SetBackColour(0xFFC8FF);
    return true;
}

bool CMDIClientWnd::FillTimetableList()
{
    // Old items and records go first, so repeated fills do not add up. Having no list counts as
    // success.
    ClearTimetableList();
    if (!m_pList)
        return true;
    static const QIcon pictures[3] = {QIcon(BitmapPath(IDB_ROOM_ICON)), QIcon(BitmapPath(IDB_TUTOR_ICON)),
                                      QIcon(BitmapPath(IDB_CLASS_ICON))};
    for (const TimetableEntry& entry : CSkedraApp::Get().m_arrTimetables) {
        const int image = ImageOfKind(entry.m_strViewBy);
        if (image < 0)
            continue;
        auto* item = new QListWidgetItem(pictures[image], entry.m_strName);
        item->setToolTip(entry.m_strName);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Each record has its own allocation because the item below stores its address; the vector
        // may move its pointers as it grows, but the records stay put.
        m_arrItems.push_back(std::make_unique<CTimetableListItem>(CTimetableListItem{entry.m_nOwnerId, entry.m_strViewBy}));
        item->setData(Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(m_arrItems.back().get())));
        // Inserting at the top reverses the order: entries A, B, C are shown as C, B, A.
        m_pList->insertItem(0, item);
    }
    return true;
}

void CMDIClientWnd::ClearTimetableList()
{
    m_arrItems.clear();
    if (m_pList)
        m_pList->clear();
}

// Empties the view but keeps the records, which stay until the next ClearTimetableList or fill.
void CMDIClientWnd::ClearTimetableIcons()
{
    if (m_pList)
        m_pList->clear();
}

// Gives null for a row that does not exist. The pointer is good only until the list is cleared or
// filled again, so copy what is needed beyond that.
const CTimetableListItem* CMDIClientWnd::ItemRecord(int row) const
{
    if (!m_pList || !m_pList->item(row))
        return nullptr;
    return reinterpret_cast<const CTimetableListItem*>(m_pList->item(row)->data(Qt::UserRole).value<quintptr>());
}

void CMDIClientWnd::OpenSelectedTimetable()
{
    if (!m_pList)
        return;
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is opened, even if several are selected.
    QListWidgetItem* item = selected.first();
    const CTimetableListItem* record = ItemRecord(m_pList->row(item));
    if (!record)
        return;
    const CTimetableListItem chosen = *record;   // the fill below may replace the records
    // When the timetable does not open, the item bar is at least switched to the sections for its
    // kind.
    if (!TimetableLink::OpenTimetable(item->text(), chosen.m_strViewBy, chosen.m_nOwnerId))
        TimetableLink::ShowItemBarSections(chosen.m_strViewBy);
    if (CSkedraApp* app = CSkedraApp::Instance(); app && app->m_pItemBar)
        app->m_pItemBar->RelayoutSections();
}

CViewManager* CMDIClientWnd::TabsBar() const { return m_pTabsBar.data(); }
