#pragma once
// The General Settings page: the college name that heads every timetable, the database
// file's path, the automatic backup with its folder, the automatic compaction, and an
// immediate compaction. A tab of the Default
// Settings sheet and page 6 of the setup wizard. The check boxes and Browse change the
// application's settings at once; Apply stores them.
#include "masterdata/WizardPageInfo.h"
#include "wizards/PropertyPage.h"

class CTextLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CGeneralSettingsPage : public CPropertyPage, public CWizardPageInfo {
    Q_OBJECT
public:
    static constexpr int kPageId = 103;

    explicit CGeneralSettingsPage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override {}
    bool OnApply() override;
    bool OnSetActive() override;

    void OnBrowse();
    void OnCompactDatabase();
    void OnAutoBackup();
    void OnAutoCompact();

    CTextLabel* m_lblHeading;      // 1180
    QLineEdit* m_editCollegeName;  // the college name, stored per user when the page applies
    QLineEdit* m_editDbPath;       // 1042
    QLineEdit* m_editBackupPath;   // 1038
    QCheckBox* m_chkAutoCompact;   // 1041
    QCheckBox* m_chkAutoBackup;    // 1037
    QPushButton* m_btnBrowse;      // 1039
    QPushButton* m_btnCompact;     // 1040
};
