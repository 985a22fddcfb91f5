#pragma once
// Adds a tutor or renames one, with the subjects the tutor teaches ticked in a list.
// The name is checked and stored in its normalised form; an edit renames the tutor's
// timetables too. OK only when the database was changed.
#include "masterdata/MasterDialog.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;

class CAddEditTutorDlg : public CMasterDialog {
    Q_OBJECT
public:
    enum Mode { kAddTutor = 7, kEditTutor = 8 };

    explicit CAddEditTutorDlg(QWidget* parent = nullptr);
    ~CAddEditTutorDlg() override;

    QString m_strName;
    int m_nMode = kAddTutor;
    QString m_strOldName;
    QLineEdit* m_editName = nullptr;
    QCheckBox* m_chkSelectAll = nullptr;
    QListWidget* m_lstSubjects = nullptr;

    bool OnInitDialog() override;
    void OnOK() override;
    void AddTutor(const QString& name);
    void OnSelectAll();
    void OnSubjectSelChange();

    // The ticked subjects, first to last.
    QStringList CheckedSubjects() const;

private:
    void FillSubjects();
    void CheckTaughtSubjects();
    bool AllChecked() const;
    void FocusName();
    bool ConfirmUntickedSubjects();
};
