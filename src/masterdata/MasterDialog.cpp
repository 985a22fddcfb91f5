/*
 * Builds the button row and delays OnInitDialog to the first show, when the subclass is fully
 * constructed. OK only calls OnOK, so closing is up to the subclass.
 */
#include "masterdata/MasterDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

CMasterDialog::CMasterDialog(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    m_buttons = new QDialogButtonBox(this);
    m_btnOk = m_buttons->addButton(QDialogButtonBox::Ok);
    m_btnCancel = m_buttons->addButton(QDialogButtonBox::Cancel);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CMasterDialog::~CMasterDialog() = default;

void CMasterDialog::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        // Set before the call, so a show event raised during OnInitDialog does not run it again.
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}
