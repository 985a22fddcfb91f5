/*
 * Shows icons on a fixed grid and turns double-clicks, Enter, Tab and mouse releases into signals,
 * leaving the reaction to whoever is connected. With no items and a brush set, paintEvent paints
 * the background itself; otherwise the base list draws.
 */
#include "mainframe/TimeTableListCtrl.h"

#include <QKeyEvent>
#include <QPainter>

CTimeTableListCtrl::CTimeTableListCtrl(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(48, 57));
    setGridSize(QSize(150, 100));
    setSpacing(8);
    setWordWrap(true);
    setFrameShape(QFrame::NoFrame);
    setTextElideMode(Qt::ElideMiddle);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit OpenRequested(); });
}

// Only the pointers are kept, so both objects must stay alive until another call replaces them. A
// null brush hands painting back to the base class, while a null picture leaves just the brush
// colour.
void CTimeTableListCtrl::SetBackground(const QPixmap* picture, const QBrush* brush)
{
    m_pPicture = picture;
    m_pBrush = brush;
    viewport()->update();
}

void CTimeTableListCtrl::paintEvent(QPaintEvent* event)
{
    if (count() > 0 || !m_pBrush) {
        QListWidget::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, *m_pBrush);
    if (m_pPicture && !m_pPicture->isNull())
        painter.drawPixmap((area.width() - m_pPicture->width()) / 2, (area.height() - m_pPicture->height()) / 2,
                           *m_pPicture);
}

void CTimeTableListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit OpenRequested();
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool CTimeTableListCtrl::event(QEvent* event)
{
    // Tab is taken by the focus chain before keyPressEvent.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            emit TabPressed();
            // True marks the key as consumed, so Qt does not move the focus as well. Shift+Tab has
            // a modifier and takes the normal route.
            return true;
        }
    }
    return QListWidget::event(event);
}

void CTimeTableListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes its own release handling first, so listeners run after the list has
    // settled.
    QListWidget::mouseReleaseEvent(event);
    emit MouseReleased();
}
