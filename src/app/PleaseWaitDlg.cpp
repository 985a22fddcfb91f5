/*
 * Lays out a picture beside a heading and one progress label, and paints the window directly when
 * the label changes. A message may be set before the window is shown; it is then just kept in the
 * label. ShowTopmost makes the window visible and paints the text set so far.
 */
#include "app/PleaseWaitDlg.h"

#include "controls/widgets/TextLabel.h"
#include "resource.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CPleaseWaitDlg::CPleaseWaitDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PleaseWait"));
    setWindowTitle(QStringLiteral("Please wait..."));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 24, 16);
    layout->setSpacing(18);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/bitmaps/wait.png")));
    layout->addWidget(picture);
    auto* column = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Skedra"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSize(headingFont.pointSize() + 6);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    column->addWidget(heading);
    m_lblProgress = new CTextLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("progress%1").arg(IDC_PROGRESS_LABEL));
    // Plain text keeps a step text with markup characters from being read as rich text.
    m_lblProgress->setTextFormat(Qt::PlainText);
    m_lblProgress->SetFontName(QStringLiteral("Marigold")).SetFontSize(16).SetTextColor(0xFF0064).SetFontBold(true);
    m_lblProgress->setMinimumWidth(260);
    column->addWidget(m_lblProgress);
    column->addStretch(1);
    layout->addLayout(column);
    // The layout's wish is taken when it exceeds 400 by 120. The size is then fixed, so a longer
    // step text does not widen the window.
    setFixedSize(sizeHint().expandedTo(QSize(400, 120)));
}

void CPleaseWaitDlg::SetMessage(const QString& text)
{
    m_lblProgress->SetText(text);
    if (isVisible())
        repaint();
}

QString CPleaseWaitDlg::Message() const { return m_lblProgress->text(); }

void CPleaseWaitDlg::ShowTopmost()
{
    // Changing a window flag hides a widget that is already visible, so the flag is set before
    // show().
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
    repaint();
}
