#pragma once
// The main window's client area: paints its background (a colour, or a picture tiled,
// centred or stretched), keeps the tab bar of open timetables in step with the timetable
// windows, decides whether a new timetable window opens maximised, keeps its appearance in
// the profile section "Settings", and owns the icon list of saved timetables.
#include "mainframe/TimetableListItem.h"
#include "platform/ColorRef.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <vector>

class CTimeTableListCtrl;
class CViewManager;
class QMainWindow;
class QMdiSubWindow;

class CMDIClientWnd : public QMdiArea {
    Q_OBJECT
public:
    enum DisplayType { kTile = 0, kCentre = 1, kStretch = 2 };

    explicit CMDIClientWnd(QWidget* parent = nullptr);   // reads the settings
    ~CMDIClientWnd() override;                           // writes the settings

    // Creates the tab bar in the frame (when none is given) and remembers the frame.
    bool Attach(QMainWindow* frame, CViewManager* tabsBar, int tabsBarId);

    bool CreateTimetableList();
    bool FillTimetableList();
    void ClearTimetableList();
    void ClearTimetableIcons();
    void OpenSelectedTimetable();

    void SetBackColour(COLORREF colour);
    bool SetBackgroundBitmap(int resourceId);
    bool SetBackgroundBitmapFile(const QString& fileName);
    void SetDisplayType(int type);
    void ResetAppearance(bool backgroundPicture, bool resetPicture);

    CTimeTableListCtrl* TimetableList() const { return m_pList; }
    CViewManager* TabsBar() const;
    const CTimetableListItem* ItemRecord(int row) const;
    bool ChildMaximised() const { return m_bChildMaximised; }
    COLORREF BackColour() const { return m_crBackground; }
    int DisplayTypeValue() const { return m_nDisplayType; }
    const QPixmap& BackgroundPicture() const { return m_picture; }

    // Lines the minimised windows up along the bottom of the client area; the windows
    // that are not minimised keep their places and sizes.
    void ArrangeIcons();
    // Where icons of these sizes go in an area of this size: left to right along the
    // bottom, a new row above when one is full.
    static QList<QPoint> IconPlaces(const QSize& area, const QList<QSize>& icons);

    // The resource path of a bitmap id, empty when there is none.
    static QString BitmapPath(int resourceId);

signals:
    // A timetable window came or went.
    void SubWindowsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ChildRecord {
        QString title;
        bool maximised = false;
    };
    void ReadSettings();
    void WriteSettings() const;
    void OnChildCreated(QMdiSubWindow* child);
    void OnChildDestroyed(QObject* child);
    void KeepListBehind();
    void PlaceList();
    void RemoveOpenTitle(const QString& title);

    CTimeTableListCtrl* m_pList = nullptr;
    std::vector<std::unique_ptr<CTimetableListItem>> m_arrItems;
    QPointer<QMainWindow> m_pFrame;
    QSize m_lastSize;
    bool m_bChildMaximised = false;
    QPointer<CViewManager> m_pTabsBar;
    bool m_bOwnsTabsBar = false;
    int m_bBkBitmap = 1;
    COLORREF m_crBackground = 0;
    COLORREF m_crLogo = 0;
    QFont m_logoFont;
    QPixmap m_picture;
    QBrush m_brush;
    QString m_strFileName;
    int m_nDisplayType = kCentre;
    QHash<QObject*, ChildRecord> m_children;
};
