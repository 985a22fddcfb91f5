#pragma once
// A heading or hint label of a dialog whose colour, face, size and boldness the code sets
// in one chain: label.SetFontName("Arial").SetFontSize(12).SetTextColor(red).SetFontBold(true).
#include "platform/ColorRef.h"

#include <QFont>
#include <QLabel>

class CTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit CTextLabel(QWidget* parent = nullptr);
    explicit CTextLabel(const QString& text, QWidget* parent = nullptr);

    CTextLabel& SetText(const QString& text);
    CTextLabel& SetTextColor(COLORREF color);
    CTextLabel& SetFontBold(bool bold);
    // A character height in pixels.
    CTextLabel& SetFontSize(int size);
    CTextLabel& SetFontName(const QString& face);
    CTextLabel& RecreateFont();

    // A label marked as a link opens its own text when pressed, if that text is a web address.
    CTextLabel& SetOpensLink(bool opens);
    bool OpensLink() const { return m_bOpensLink; }

    COLORREF GetTextColor() const { return m_crText; }
    const QFont& GetLogFont() const { return m_logFont; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ApplyColors();
    void RedrawNow();

    COLORREF m_crText;
    QColor m_background;
    QFont m_logFont;
    bool m_bOpensLink = false;
};
