/*
 * Shows fixed welcome text and collects no answers; its only control over the wizard is the choice
 * of sheet buttons.
 */
#include "wizards/AutofillStartPage.h"

#include "controls/widgets/TextLabel.h"
#include "wizards/PropertySheet.h"

#include <QVBoxLayout>

CAutofillStartPage::CAutofillStartPage(QWidget* parent)
    : CNewWizardPage(140, QStringLiteral("AutoFill Wizard"), 228, parent)
{
    SetHeading(AddHeading(), QStringLiteral("Welcome to autofill Wizard"));
    for (const QString& text : {QStringLiteral("Using this wizard you can automatically fill timetable"),
                                QStringLiteral("To continue click next")}) {
        auto* label = new CTextLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        Content()->addWidget(label);
    }
    Content()->addStretch(1);
}

bool CAutofillStartPage::OnSetActive()
{
    // Set on each activation, since the finish page sets other buttons on the same sheet.
    GetSheet()->SetWizardButtons(CPropertySheet::kWizNext);
    return CNewWizardPage::OnSetActive();
}
