/*
 * Turns a marked-up text into styled lines and scrolls them upwards on a timer. Parsing yields the
 * lines, the layout step measures one height per line for the current width, and painting adds
 * those heights to the scroll position to place each line. The lines and heights are parallel
 * lists, so a change of text or width has to be followed by a new layout before the next paint.
 */
#include "app/CreditsCtrl.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kStepMilliseconds = 40;
constexpr int kTitleGrowth = 4;   // points a title is larger than the other lines

// Measuring and drawing share these flags; if they differed, wrapped lines would no longer fit the
// heights reserved for them.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

bool IsMarker(QChar c) { return c == QLatin1Char('\t') || c == QLatin1Char('\r'); }

}  // namespace

QList<CCreditsCtrl::Line> CCreditsCtrl::ParseCredits(const QString& text)
{
    QList<Line> lines;
    // Splitting an empty string would give one empty line, so an empty text is answered here with
    // no lines at all.
    if (text.isEmpty())
        return lines;
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const QString& part : parts) {
        Line line;
        if (part.startsWith(QLatin1Char('\t')))
            line.kind = LineKind::Title;
        else if (part.startsWith(QLatin1Char('\r')))
            line.kind = LineKind::Bold;
        // Only the first character picks the kind, but all leading markers are dropped: a tab, a
        // carriage return and "X" give a title "X".
        int start = 0;
        while (start < part.size() && IsMarker(part.at(start)))
            ++start;
        line.text = part.mid(start);
        lines.append(line);
    }
    // The line after a closing "\n" is not a line of its own.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

CCreditsCtrl::CCreditsCtrl(QWidget* parent) : QWidget(parent)
{
    // Painting fills the whole rectangle itself, so Qt need not clear the background before each
    // step, which would cost time and may flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(kStepMilliseconds);
    // One pixel every 40 ms makes about 25 pixels a second.
    connect(&m_timer, &QTimer::timeout, this, [this] { Advance(1); });
}

void CCreditsCtrl::SetCredits(const QString& text)
{
    m_strCredits = text;
    m_lines = ParseCredits(text);
    m_nTop = kMargin;
    Relayout();
    update();
}

void CCreditsCtrl::Advance(int pixels)
{
    m_nTop -= pixels;
    // With a content height of 100 the text is still kept at a top of -100 and jumps to the bottom
    // edge at -101.
    if (m_nTop + m_nContent < 0)
        m_nTop = height();
    update();
}

QRect CCreditsCtrl::LineRect(int index) const
{
    if (index < 0 || index >= m_heights.size())
        return {};
    int y = m_nTop;
    for (int i = 0; i < index; ++i)
        y += m_heights.at(i);
    const QRect area = TextArea();
    return QRect(area.left(), y, area.width(), m_heights.at(index));
}

QFont CCreditsCtrl::FontOf(LineKind kind) const
{
    QFont f = font();
    if (kind == LineKind::Title) {
        // A font whose size was set in pixels reports a point size of -1, so it has to grow in
        // pixels instead.
        if (f.pointSize() > 0)
            f.setPointSize(f.pointSize() + kTitleGrowth);
        else
            f.setPixelSize(f.pixelSize() + kTitleGrowth + 1);
    }
    f.setBold(kind != LineKind::Normal);
    return f;
}

QColor CCreditsCtrl::ColorOf(LineKind kind) const
{
    switch (kind) {
    case LineKind::Title: return QColor(255, 220, 0);
    case LineKind::Bold: return QColor(255, 255, 255);
    case LineKind::Normal: break;
    }
    return QColor(200, 200, 210);
}

QRect CCreditsCtrl::TextArea() const { return rect().adjusted(kMargin, 0, -kMargin, 0); }

void CCreditsCtrl::Relayout()
{
    m_heights.clear();
    m_nContent = 0;
    // A control narrower than its two margins would give a width of zero or less; at least one
    // pixel keeps the measuring rectangle valid.
    const int width = qMax(1, TextArea().width());
    for (const Line& line : std::as_const(m_lines)) {
        const QFontMetrics metrics(FontOf(line.kind));
        // An empty line still takes one line of its font as a gap. Other lines are measured in a
        // very tall box, so that only the width limits the wrapping.
        const int height = line.text.isEmpty()
            ? metrics.height()
            : metrics.boundingRect(QRect(0, 0, width, 1 << 20), kTextFlags, line.text).height();
        m_heights.append(height);
        m_nContent += height;
    }
}

void CCreditsCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 48));
    for (int i = 0; i < m_lines.size(); ++i) {
        const QRect box = LineRect(i);
        if (box.bottom() < 0 || box.top() > height() || m_lines.at(i).text.isEmpty())
            continue;
        painter.setFont(FontOf(m_lines.at(i).kind));
        painter.setPen(ColorOf(m_lines.at(i).kind));
        painter.drawText(box, kTextFlags, m_lines.at(i).text);
    }
}

void CCreditsCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width wraps the lines differently; the scroll position is kept, so the text does not
    // start again.
    Relayout();
}

void CCreditsCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The timer runs only between show and hide, so a hidden control neither scrolls nor uses
    // time.
    m_timer.start();
}

void CCreditsCtrl::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}
