#pragma once
// "Menu Shortcut Keys": the user gives commands keys of their own. The page edits the
// manager it is given (the frame hands it a copy and takes the copy back on Save).
#include <QDialog>

class CBalloonTip;
class CShortcutManager;
class CTextLabel;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;

class CMenuShortCutPage : public QDialog {
    Q_OBJECT
public:
    explicit CMenuShortCutPage(CShortcutManager* manager, QWidget* parent = nullptr);
    ~CMenuShortCutPage() override;

    // Fills the lists; false (the page ends cancelled) without a manager.
    bool OnInitDialog();
    int exec() override;

    void OnSelchangeCommands();
    void OnAssign();
    void OnRemove();
    void OnResetAll();
    void OnChangeKeyEdit();

    // The command selected in the command list, 0 when none.
    int SelectedCommand() const;

    CBalloonTip* m_pBalloonTip = nullptr;
    CTextLabel* m_lblAffected = nullptr;   // names the command that already holds a key
    QKeySequenceEdit* m_editKey = nullptr;
    QListWidget* m_listKeys = nullptr;
    QListWidget* m_listCommands = nullptr;
    QPushButton* m_btnAssign = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnResetAll = nullptr;
    QLabel* m_picture = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void FillCommandList();
    void ShowKeysOfSelected();

    CShortcutManager* m_pManager;
};
