#pragma once
// Owner page of the creation wizard: an existing class, tutor or room, or a new one typed in.
#include "wizards/NewWizardPage.h"

class QComboBox;
class CTextLabel;
class QLineEdit;
struct OwnerKind;

class CNewChooseClassPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CNewChooseClassPage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    void OnSelChangeItem();
    void FillItemCombo();
    // Stores a new owner of the page's kind; false after showing why it could not.
    bool InsertNewItem(const QString& name);
    // ID of the owner of the page's kind with this name, -1 when there is none.
    int GetItemId(const QString& name);

    bool m_bCreateNew = false;
    int m_nSelectedItemId = 0;
    QString m_strItemType;
    QString m_strSelectedItemName;
    int m_bForward = 1;
    QLineEdit* m_editNewName;   // 1102
    QComboBox* m_comboItem;     // 1101
    CTextLabel* m_lblHeading;       // 1099

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The new-name mode and its box follow the selected entry.
    void FollowSelection();
    bool CheckOwner();
    bool CreateOwner(QString& name);
    void RefillItemBarList();
    // The page's kind; raises for a kind the wizard does not know.
    const OwnerKind& Kind() const;
};
