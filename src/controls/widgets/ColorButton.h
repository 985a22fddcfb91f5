#pragma once
// A push button showing a colour swatch under its caption. It only shows the colour: the
// dialog that owns it handles its clicks (clicked) and sets the colour it chose.
#include "platform/ColorRef.h"

#include <QPushButton>

class QPainter;

class CColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr);
    explicit CColorButton(const QString& caption, QWidget* parent = nullptr);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_crColor; }
    // With the border flag the swatch's surrounding line is drawn in the dark shadow colour.
    void SetBorder(bool border);

    // The swatch, the area the colour fills (client coordinates).
    QRect SwatchRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFrame(QPainter& painter, const QRect& client) const;
    void DrawSwatch(QPainter& painter) const;
    void DrawCaption(QPainter& painter, const QRect& client) const;

    COLORREF m_crColor = 0;
    int m_nBorder = 0;
};
