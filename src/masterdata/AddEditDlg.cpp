/*
 * Asks for one name and adds it as a class, subject or room, or renames an existing one. The mode
 * number set before the dialog runs steers it all: OnInitDialog turns it into the caption and the
 * prefilled name, and OnOK turns it into the kind of table and the choice between adding and
 * renaming. The database work is done by MasterNames, and the dialog accepts only after that call
 * has reported no duplicate and no missing row.
 */
#include "masterdata/AddEditDlg.h"

#include "app/NameCheck.h"
#include "masterdata/MasterDataMessages.h"
#include "masterdata/MasterNames.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using MasterDataMessages::AppMessage;

CAddEditDlg::CAddEditDlg(QWidget* parent) : CMasterDialog(QStringLiteral("Add Subject"), parent)
{
    auto* group = new QGroupBox(this);
    auto* label = new QLabel(QStringLiteral("Name"), group);
    m_editName = new QLineEdit(group);
    label->setBuddy(m_editName);
    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(m_editName, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ButtonRow());
    setMinimumWidth(320);
}

CAddEditDlg::~CAddEditDlg() = default;

// Subject is the fallback: modes 3 and 4 land there, and so does a number outside the enum.
ItemBarSection CAddEditDlg::KindOfMode(int mode)
{
    switch (mode) {
    case kAddClass:
    case kEditClass: return ItemBarSection::Class;
    case kAddRoom:
    case kEditRoom: return ItemBarSection::Room;
    default: return ItemBarSection::Subject;
    }
}

bool CAddEditDlg::IsEditMode(int mode) { return mode == kEditClass || mode == kEditSubject || mode == kEditRoom; }

int CAddEditDlg::ModeOf(ItemBarSection kind, bool edit)
{
    // Relies on each edit mode being its add mode plus one: renaming a room gives 5 + 1 = 6,
    // kEditRoom. Keep the pairs together when the enum grows.
    const int add = kind == ItemBarSection::Class ? kAddClass : kind == ItemBarSection::Room ? kAddRoom : kAddSubject;
    return edit ? add + 1 : add;
}

QString CAddEditDlg::CaptionOfMode(int mode)
{
    return (IsEditMode(mode) ? QStringLiteral("Edit ") : QStringLiteral("Add "))
           + MasterNames::KindWord(KindOfMode(mode));
}

bool CAddEditDlg::OnInitDialog()
{
    try {
        setWindowTitle(CaptionOfMode(m_nMode));
        if (IsEditMode(m_nMode))
            m_editName->setText(m_strOldName);
        m_editName->setFocus();
    } catch (...) {
        // The failure is only reported; the dialog still opens.
        AppMessage(QStringLiteral("Unknown Error"));
    }
    return true;
}

// Does not close the dialog: the focus returns to the name, so the user can correct it and press
// OK again.
void CAddEditDlg::Refuse(const QString& text, bool ownedByDialog)
{
    if (ownedByDialog)
        MasterDataMessages::OwnedMessage(text, this);
    else
        AppMessage(text);
    m_editName->setFocus();
}

void CAddEditDlg::OnOK()
{
    try {
        m_strName = NameForm(m_editName->text());
        const ItemBarSection kind = KindOfMode(m_nMode);
        const QString word = MasterNames::KindWord(kind);
        if (m_strName.isEmpty()) {
            Refuse(QStringLiteral("Please Enter %1 Name").arg(word), true);
            return;
        }
        if (HasControlChar(m_strName)) {
            Refuse(ControlCharMessage(), true);
            return;
        }
        if (!IsEditMode(m_nMode)) {
            if (MasterNames::AddName(kind, m_strName) == MasterNames::Result::Duplicate) {
                Refuse(QStringLiteral("%1 already exists").arg(word), false);
                m_strName.clear();
                return;
            }
            accept();
            return;
        }
        // The row is looked up by the old name the caller supplied, not by anything read back from
        // the edit box.
        const MasterRename rename = MasterNames::RenameName(kind, m_strOldName, m_strName);
        switch (rename.result) {
        case MasterNames::Result::Duplicate:
            Refuse(QStringLiteral(" %1 Already Exists").arg(word), false);
            return;
        case MasterNames::Result::Missing:
            AppMessage(QStringLiteral("The %1 Does not Exist").arg(word));
            m_strName.clear();
            return;
        case MasterNames::Result::Done:
            MasterNames::FollowRename(rename);
            accept();
            return;
        }
    } catch (...) {
        MasterDataMessages::ShowCurrentError();
    }
}
