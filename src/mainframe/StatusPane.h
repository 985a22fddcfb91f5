#pragma once
// One pane of the coloured status bar: a text drawn in a colour of its own.
#include "platform/ColorRef.h"

#include <QString>
#include <QWidget>

struct StatusPane {
    QString text;
    COLORREF color = 0;
};

class CStatusPaneWidget : public QWidget {
    Q_OBJECT
public:
    explicit CStatusPaneWidget(QWidget* parent = nullptr);
    const StatusPane& Pane() const { return m_pane; }
    // Stores the text and colour; repaints only when either changed. Returns whether it changed.
    bool SetPane(const StatusPane& pane);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusPane m_pane;
};
