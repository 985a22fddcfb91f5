#pragma once
// Adds a class, subject or room name, or renames one (and the class's or room's own
// timetable, with its open window). The name is stored as typed. OK only when the database was changed.
#include "masterdata/MasterDialog.h"
#include "timetable/ItemBarSection.h"

#include <QString>

class QLineEdit;

class CAddEditDlg : public CMasterDialog {
    Q_OBJECT
public:
    enum Mode { kAddClass = 1, kEditClass = 2, kAddSubject = 3, kEditSubject = 4, kAddRoom = 5, kEditRoom = 6 };

    explicit CAddEditDlg(QWidget* parent = nullptr);
    ~CAddEditDlg() override;

    // Set before the dialog runs; modes as above.
    QString m_strName;
    QString m_strOldName;
    int m_nMode = kAddSubject;
    QLineEdit* m_editName = nullptr;

    // The kind of table the mode works on, and whether it renames.
    static ItemBarSection KindOfMode(int mode);
    static bool IsEditMode(int mode);
    static QString CaptionOfMode(int mode);
    // The mode that adds (or renames) a row of the kind; class, subject and room only.
    static int ModeOf(ItemBarSection kind, bool edit);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Refuse(const QString& text, bool ownedByDialog);
};
