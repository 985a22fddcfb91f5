/*
 * Lays out a picture beside two labels, then resets the labels, the wizard buttons and the page's
 * place each time the page becomes active.
 */
#include "masterdata/WizardSummaryPage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "masterdata/SetupWizardSheet.h"
#include "platform/PlatformServices.h"
#include "wizards/WizardArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CWizardSummaryPage::CWizardSummaryPage(QWidget* parent)
    : CPropertyPage(kPageId, QStringLiteral("SetUpWizard"), parent)
{
    auto* row = new QHBoxLayout(this);
    m_picWelcome = new QLabel(this);
    m_picWelcome->setPixmap(WizardArt::SidePicture(218));
    row->addWidget(m_picWelcome, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    m_lblWelcome = new CTextLabel(QStringLiteral("Welcome to setup wizard"), this);
    m_lblProceed = new CTextLabel(QStringLiteral("To Proceed Click Next..."), this);
    column->addWidget(m_lblWelcome);
    column->addStretch(1);
    column->addWidget(m_lblProceed);
    row->addLayout(column, 1);
}

bool CWizardSummaryPage::OnSetActive()
{
    try {
        // Both labels are blanked first, but only m_lblProceed gets a text again below, so the
        // constructor's welcome line lasts only until the first activation.
        m_lblWelcome->SetText(QString());
        m_lblProceed->SetText(QString());
        // The page can be active without a sheet, and then there are no buttons to set.
        if (CPropertySheet* sheet = GetSheet())
            sheet->SetWizardButtons(CPropertySheet::kWizNext);
        m_lblProceed->SetFontName(QStringLiteral("Arial")).SetFontSize(12).SetFontBold(true).SetTextColor(RGBRef(255, 0, 0));
        m_lblProceed->SetText(QStringLiteral("To Proceed Click Next..."));
        CSetupWizardSheet::PlacePage(this, 30, 80, 100, 35);
        return CPropertyPage::OnSetActive();
    } catch (...) {
        // Any exception ends here as a message and a false result, so none leaves the activation
        // call.
        Platform::Message(QStringLiteral("Unknown error"), Platform::Icon::None, Platform::Buttons::Ok, this);
        return false;
    }
}
