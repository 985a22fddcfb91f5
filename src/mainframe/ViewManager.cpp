/*
 * Keeps a toolbar with one tab for each window handed to AddView, the window's pointer being
 * stored as the tab's data. A click travels from the tab control's TabActivated signal through
 * Activate to the MDI area. Changes in the other direction are not signalled: OnIdleUpdate has to
 * be called again and again to copy titles, selection and visibility from the windows. Both
 * directions need the client that Create stores.
 */
#include "mainframe/ViewManager.h"

#include "mainframe/ViewTabCtrl.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {

const QString kUnsavedTip = QStringLiteral("A new unsaved file");

}  // namespace

CViewManager::CViewManager(QWidget* parent) : QToolBar(QStringLiteral("Open File Tabs Bar"), parent)
{
    setObjectName(QStringLiteral("OpenFileTabsBar"));
    setMovable(false);
    setFloatable(false);
    setFixedHeight(kThickness);
    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(kLeftInset, 3, 5, 3);
    m_pTabCtrl = new CViewTabCtrl(holder);
    layout->addWidget(m_pTabCtrl);
    layout->addStretch(1);
    addWidget(holder);
    // The tabs stay hidden until OnIdleUpdate finds an active window.
    m_pTabCtrl->hide();
    connect(m_pTabCtrl, &CViewTabCtrl::TabActivated, this, &CViewManager::Activate);
}

bool CViewManager::Create(QMainWindow* frame, QMdiArea* client, int id)
{
    if (!frame || !client)
        return false;
    m_pClient = client;
    setProperty("controlId", id);
    frame->addToolBar(Qt::BottomToolBarArea, this);
    return true;
}

void CViewManager::AddView(const QString& text, QMdiSubWindow* frame)
{
    // A null frame or one without an icon of its own gets the application's icon.
    const QIcon icon = frame && !frame->windowIcon().isNull() ? frame->windowIcon()
                                                                : QApplication::windowIcon();
    const int index = m_pTabCtrl->addTab(icon, text);
    // Stored as QObject*, the type that CViewTabCtrl::TabFrame reads back before casting it to the
    // window.
    m_pTabCtrl->setTabData(index, QVariant::fromValue<QObject*>(frame));
    m_pTabCtrl->setTabToolTip(index, kUnsavedTip);
}

void CViewManager::RemoveView(QMdiSubWindow* frame)
{
    const int index = m_pTabCtrl->FindTab(frame);
    if (index >= 0)
        m_pTabCtrl->removeTab(index);
}

void CViewManager::SetViewName(const QString& text, QMdiSubWindow* frame)
{
    const int index = m_pTabCtrl->FindTab(frame);
    // OnIdleUpdate calls this for each tab on every pass, so an unchanged title must not cost a
    // new layout and repaint.
    if (index >= 0 && m_pTabCtrl->tabText(index) != text) {
        m_pTabCtrl->setTabText(index, text);
        m_pTabCtrl->update();
    }
}

int CViewManager::GetTabCount() const { return m_pTabCtrl->count(); }

QMdiSubWindow* CViewManager::GetTabFrame(int index, QString* text) const
{
    // Hands out at most 259 characters: a title of 300 loses its last 41. An index out of range
    // gives an empty text and a null window.
    if (text)
        *text = m_pTabCtrl->tabText(index).left(259);
    return m_pTabCtrl->TabFrame(index);
}

void CViewManager::OnIdleUpdate()
{
    QMdiSubWindow* active = m_pClient ? m_pClient->currentSubWindow() : nullptr;
    if (!active || !active->widget()) {
        m_pTabCtrl->hide();
        return;
    }
    m_pTabCtrl->show();
    for (int i = 0; i < m_pTabCtrl->count(); ++i)
        if (QMdiSubWindow* frame = m_pTabCtrl->TabFrame(i))
            SetViewName(frame->windowTitle(), frame);
    const int selected = m_pTabCtrl->FindTab(active);
    // Selecting a tab from here does not emit TabActivated, which comes only from mouse clicks, so
    // the update cannot activate a window in turn.
    if (selected >= 0 && m_pTabCtrl->currentIndex() != selected)
        m_pTabCtrl->setCurrentIndex(selected);
}

void CViewManager::Activate(QMdiSubWindow* frame)
{
    if (m_pClient && frame)
        m_pClient->setActiveSubWindow(frame);
}
