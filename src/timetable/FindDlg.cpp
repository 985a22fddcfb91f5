/*
 * Asks for a search text and hands it back in m_strFind. Each edit enables or disables the Find
 * button, and OnFind stores the text before accepting, so the caller reads m_strFind after exec
 * returns Accepted.
 */
#include "timetable/FindDlg.h"

#include "timetable/TimetableDialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kFindEditId = 1072;
}

CFindDlg::CFindDlg(QWidget* parent)
    : QDialog(parent), m_editFind(new QLineEdit(this)), m_btnFind(new QPushButton(QStringLiteral("Find"), this))
{
    setWindowTitle(QStringLiteral("Find "));
    QLabel* label = TimetableDialogs::PlainLabel(QStringLiteral("Find What"), this);
    label->setBuddy(m_editFind);
    m_editFind->setObjectName(QString::number(kFindEditId));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_btnFind, QDialogButtonBox::AcceptRole);
    m_btnFind->setDefault(true);
    // The edit starts empty and textChanged fires on changes only, so the initial state is set by
    // hand.
    m_btnFind->setEnabled(false);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // The click leads to OnFind rather than straight to accept; otherwise the dialog would close
    // with m_strFind still empty.
    connect(m_btnFind, &QPushButton::clicked, this, &CFindDlg::OnFind);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_editFind, &QLineEdit::textChanged, this, &CFindDlg::OnChangeFindText);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_editFind, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    m_editFind->setFocus();
}

void CFindDlg::OnChangeFindText() { m_btnFind->setEnabled(!m_editFind->text().isEmpty()); }

void CFindDlg::OnFind()
{
    // Repeats the button's rule for calls that do not come from the button.
    if (m_editFind->text().isEmpty())
        return;
    m_strFind = m_editFind->text();
    accept();
}
