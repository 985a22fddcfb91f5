/*
 * Builds a panel with a text label and a scaled icon side by side above a sunken line, and fills
 * the label through SetHeading, both at construction and on later calls.
 */
#include "masterdata/WizardHeadingDlg.h"

#include "controls/widgets/TextLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CWizardHeadingDlg::CWizardHeadingDlg(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_lblHeading = new CTextLabel(this);
    m_lblHeading->setTextFormat(Qt::PlainText);
    m_lblHeading->setObjectName(QStringLiteral("heading"));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    // The picture is fitted into a 32 by 32 box with its proportions kept, so a 64 by 48 source
    // would become 32 by 24.
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/skedra.png")).scaled(32, 32, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation));
    row->addWidget(m_lblHeading, 1);
    row->addWidget(icon);
    column->addLayout(row);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    // Runs last because it writes through m_lblHeading, which has to exist by then.
    OnInitDialog();
}

bool CWizardHeadingDlg::OnInitDialog()
{
    SetHeading(QStringLiteral("Welcome to Setup Wizard- Page 1 of 7"));
    return true;
}

void CWizardHeadingDlg::SetHeading(const QString& text)
{
    // The style is set again with each text, so a heading never depends on an earlier call.
    m_lblHeading->SetFontName(QStringLiteral("Arial")).SetFontSize(18).SetFontBold(true).SetTextColor(RGBRef(0, 0, 255));
    m_lblHeading->SetText(text);
}

QString CWizardHeadingDlg::Heading() const { return m_lblHeading->text(); }
