/*
 * Builds the two fill-mode buttons and the group-by box, and writes each choice into the
 * application's m_AutoFill the moment it is made, so this code gathers nothing when Finish is
 * pressed. OnInitDialog makes the first choices and runs the handlers itself, which gives both
 * settings a value even if the user touches nothing.
 */
#include "wizards/AutofillFinishPage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "wizards/AutoFillRun.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

CAutofillFinishPage::CAutofillFinishPage(QWidget* parent)
    : CNewWizardPage(154, QStringLiteral("AutoFill Finished"), 223, parent)
{
    auto* conditions = new QGroupBox(QStringLiteral("Conditions for AutoFill  Timetable"), this);
    auto* radios = new QVBoxLayout(conditions);
    m_radioAvailable = new QRadioButton(QStringLiteral("Fill Avilable Periods"), conditions);
    m_radioOverwrite =
        new QRadioButton(QStringLiteral("Start filling from the first Period and overwrite the existing"), conditions);
    radios->addWidget(m_radioAvailable);
    radios->addWidget(m_radioOverwrite);
    Content()->addWidget(conditions);

    auto* groupBy = new QHBoxLayout;
    groupBy->addWidget(new CTextLabel(QStringLiteral("Group By"), this));
    m_cmbGroupBy = new QComboBox(this);
    for (const QString& entry : {QStringLiteral("Tutor"), QStringLiteral("Room")})
        ListSearch::InsertSorted(*m_cmbGroupBy, entry);
    groupBy->addWidget(m_cmbGroupBy, 1);
    Content()->addLayout(groupBy);
    Content()->addWidget(new CTextLabel(QStringLiteral("Click Finish to Autofill your timetable"), this));
    Content()->addStretch(1);

    // Checked by a click or by the arrow keys within the group.
    connect(m_radioAvailable, &QRadioButton::toggled, this, [this](bool checked) {
        // A change of choice toggles both buttons, one off and one on; only the one turned on may
        // store its mode.
        if (checked)
            OnFillAvailable();
    });
    connect(m_radioOverwrite, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnFillOverwrite();
    });
    // activated is emitted for a choice by the user, not for setCurrentIndex, so code that sets
    // the row must call the handler too.
    connect(m_cmbGroupBy, &QComboBox::activated, this, &CAutofillFinishPage::OnSelChangeGroupBy);
}

bool CAutofillFinishPage::OnInitDialog()
{
    m_radioAvailable->setChecked(true);
    m_cmbGroupBy->setCurrentIndex(0);
    // setChecked emits toggled only when the state changes, so the mode is stored outright here;
    // storing it twice does no harm.
    OnFillAvailable();
    OnSelChangeGroupBy();
    return true;
}

bool CAutofillFinishPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(CPropertySheet::kWizBack | CPropertySheet::kWizFinish);
    return CNewWizardPage::OnSetActive();
}

void CAutofillFinishPage::OnFillAvailable() { CSkedraApp::Get().m_AutoFill.m_nFillMode = CAutoFillRun::kFillFree; }

void CAutofillFinishPage::OnFillOverwrite()
{
    CSkedraApp::Get().m_AutoFill.m_nFillMode = CAutoFillRun::kFillOverwrite;
}

void CAutofillFinishPage::OnSelChangeGroupBy()
{
    // The choice is read by its text and not by its row, because InsertSorted settles the row
    // order. A text that matches neither name leaves m_nGroupBy as it was.
    const QString text = m_cmbGroupBy->currentText();
    if (text == QLatin1String("Room"))
        CSkedraApp::Get().m_AutoFill.m_nGroupBy = CAutoFillRun::kGroupByRoom;
    else if (text == QLatin1String("Tutor"))
        CSkedraApp::Get().m_AutoFill.m_nGroupBy = CAutoFillRun::kGroupByTutor;
}
