#pragma once
// The icon list of saved timetables that fills the client area behind the timetable windows.
// Empty, it shows the client's background picture centred on the background colour.
#include <QBrush>
#include <QListWidget>
#include <QPixmap>

class CTimeTableListCtrl : public QListWidget {
    Q_OBJECT
public:
    explicit CTimeTableListCtrl(QWidget* parent = nullptr);

    // The client's picture and brush, shown while the list is empty.
    void SetBackground(const QPixmap* picture, const QBrush* brush);

signals:
    void OpenRequested();        // Enter or a double-click on an icon
    void TabPressed();           // Tab hands the focus on to the item bar
    void MouseReleased();        // the list let the mouse go

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    const QPixmap* m_pPicture = nullptr;
    const QBrush* m_pBrush = nullptr;
};
