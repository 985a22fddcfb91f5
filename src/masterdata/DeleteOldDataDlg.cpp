/*
 * Runs the command that removes all timetables, from the dialog to the refreshed icon list. OnOK
 * insists on the ticked box and a Yes, lets DeleteAllTimetables do the database work, and closes
 * the timetable windows only when that succeeded. Run then reloads the list. Each stage runs
 * inside Guard, which shows an exception and turns it into false.
 */
#include "masterdata/DeleteOldDataDlg.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "masterdata/DefaultSettingsPages.h"
#include "model/OldDataStore.h"
#include "platform/PlatformServices.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableWindows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CDeleteOldDataDlg::CDeleteOldDataDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Old Data"));
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* inGroup = new QVBoxLayout(group);
    m_chkDeleteAll = new QCheckBox(QStringLiteral("Delete all Time Tables"), group);
    inGroup->addWidget(m_chkDeleteAll);
    column->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDeleteOldDataDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CDeleteOldDataDlg::Run(QWidget* parent)
{
    bool accepted = false;
    // The result is kept outside the handler, because Guard's own answer only says whether the
    // handler ran through, not how the dialog ended.
    DefaultSettingsPages::Guard(parent, [parent, &accepted] {
        CDeleteOldDataDlg dialog(parent);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted)
            TimetableHooks::ReloadTimetableList();
        return true;
    });
    return accepted;
}

void CDeleteOldDataDlg::OnOK()
{
    // An unticked box, any answer but Yes and an exception all give false here, and the dialog
    // then stays open with nothing deleted.
    const bool confirmed = DefaultSettingsPages::Guard(this, [this] {
        if (!m_chkDeleteAll->isChecked()) {
            Platform::Message(QStringLiteral("Please select the Delete all Time Tables checkbox"), Platform::Icon::None,
                              Platform::Buttons::Ok, this);
            return false;
        }
        return Platform::Message(QStringLiteral("Are you sure you want to delete all Time Tables"),
                                 Platform::Icon::Question, Platform::Buttons::YesNo, this) == Platform::Answer::Yes;
    });
    if (!confirmed)
        return;
    // The deletes are one change: a failure leaves every timetable, and its open window, as it was.
    if (DeleteAllTimetables()) {
        CTimetableWindows::CloseAllTimetableWindows();
        Platform::Message(QStringLiteral("Deleted Successfully..."), Platform::Icon::None, Platform::Buttons::Ok, this);
    }
    // Also reached when the delete failed, so true from Run means that the user confirmed, not
    // that the rows are gone.
    accept();
}

bool CDeleteOldDataDlg::DeleteAllTimetables()
{
    return DefaultSettingsPages::Guard(this, [] {
        // Dereferences the default connection, so it must exist by now.
        COldDataStore(*CAdoRecordset::DefaultConnection()).DeleteAllTimetables();
        return true;
    });
}
