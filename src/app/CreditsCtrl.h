#pragma once
// The About box's credits: a text that scrolls slowly upwards and comes in again from the
// bottom once its last line has gone. Lines are separated by "\n"; a line that begins with a
// tab is a title, one that begins with a carriage return is bold.
#include <QFont>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

class CCreditsCtrl : public QWidget {
    Q_OBJECT
public:
    enum class LineKind { Normal, Bold, Title };
    struct Line {
        LineKind kind = LineKind::Normal;
        QString text;   // without its markers
        bool operator==(const Line&) const = default;
    };
    // Splits a credits text into its lines and reads each line's markers.
    static QList<Line> ParseCredits(const QString& text);

    explicit CCreditsCtrl(QWidget* parent = nullptr);

    // Shows a new text with its first line at the top.
    void SetCredits(const QString& text);
    QString Credits() const { return m_strCredits; }
    const QList<Line>& Lines() const { return m_lines; }

    // Moves the text up by this many pixels, wrapping round to the bottom at the end.
    void Advance(int pixels);
    // The y of the first line's top, in the control's coordinates.
    int TextTop() const { return m_nTop; }
    int ContentHeight() const { return m_nContent; }
    // Where a line is drawn now.
    QRect LineRect(int index) const;
    bool IsScrolling() const { return m_timer.isActive(); }

    static constexpr int kMargin = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QFont FontOf(LineKind kind) const;
    QColor ColorOf(LineKind kind) const;
    QRect TextArea() const;
    void Relayout();

    QString m_strCredits;
    QList<Line> m_lines;
    QList<int> m_heights;
    int m_nContent = 0;
    int m_nTop = kMargin;
    QTimer m_timer;
};
