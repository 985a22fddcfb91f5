#pragma once
// A drop-down list of the named colours and "Custom...", each entry drawn with its swatch.
// Only the user's choice reports a change (ColorChanged); selecting an entry from code does not.
#include "platform/ColorRef.h"

#include <QComboBox>

class QFontMetrics;
class QPainter;

class CColorComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr COLORREF kNoColor = 0xFFFFFFFF;   // no entry selected

    explicit CColorComboBox(QWidget* parent = nullptr);

    // Lists the named colours and "Custom..." (white until a custom colour is chosen)
    // and selects the first entry.
    void FillColors();
    // Adds an entry; its index, or -1.
    int AddColor(const QString& name, COLORREF color);
    COLORREF GetSelectedColor() const;
    COLORREF ColorAt(int index) const;

    // Draws one entry as the list and the closed box show it.
    static void DrawEntry(QPainter& painter, const QRect& rect, const QString& text,
                          COLORREF color, bool selected, bool focused, bool enabled,
                          const QPalette& palette);

    // Where an entry's text goes: beside the swatch that takes the first quarter.
    static QRect TextRect(const QRect& entry);
    // The smallest entry that shows this text whole beside its swatch.
    static QSize EntrySizeFor(const QFontMetrics& metrics, const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    // The user chose an entry (after the colour dialog, for "Custom...").
    void ColorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSelChange(int index);
    QSize WidestEntry() const;
};
