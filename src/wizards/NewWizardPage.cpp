/*
 * Builds the two-column frame that wizard pages fill. The constructor lays out the picture and an
 * empty column, AddHeading appends unstyled labels to that column, and SetHeading gives a label
 * its look and text later.
 */
#include "wizards/NewWizardPage.h"

#include "controls/widgets/TextLabel.h"
#include "wizards/WizardArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CNewWizardPage::CNewWizardPage(int pageId, const QString& caption, int pictureId, QWidget* parent)
    : CPropertyPage(pageId, caption, parent)
{
    auto* row = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(WizardArt::SidePicture(pictureId));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture, 0, Qt::AlignTop);
    // Made without a parent: addLayout below hands it to the page, which then owns it.
    m_pContent = new QVBoxLayout;
    row->addLayout(m_pContent, 1);
}

CTextLabel* CNewWizardPage::AddHeading()
{
    auto* label = new CTextLabel(this);
    // Plain text shows markup characters in a heading as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    m_pContent->addWidget(label);
    return label;
}

void CNewWizardPage::SetHeading(CTextLabel* label, const QString& text)
{
    label->SetFontName(QStringLiteral("Arial")).SetFontSize(11).SetFontBold(true).SetTextColor(RGBRef(0, 0, 255));
    label->SetText(text);
}
