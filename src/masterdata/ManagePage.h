#pragma once
// What the four manage pages share: a sorted list of the names of one master table
// (never its placeholder row), Add, Edit and Delete buttons, a heading label written on
// activation, and the placing of the page inside the setup wizard.
#include "masterdata/WizardPageInfo.h"
#include "timetable/ItemBarSection.h"
#include "wizards/PropertyPage.h"

#include <QString>

class CTextLabel;
class QListWidget;
class QPushButton;

class CManagePage : public CPropertyPage, public CWizardPageInfo {
    Q_OBJECT
public:
    // The texts and steps in which the four kinds differ.
    struct KindTexts {
        const char* heading;          // "Manage Class Page"
        const char* emptyEdit;        // Edit on an empty list
        const char* emptyDelete;      // Delete on an empty list
        const char* confirmDelete;    // the Yes/No question
        const char* timetableExists;  // refusal when the owner has a timetable
        const char* noSelection;      // Delete with nothing selected
        const char* notFound;         // the selected name is no longer in the table
    };

    CManagePage(ItemBarSection kind, int pageId, const QString& caption, const QString& addText,
                const QString& editText, const QString& deleteText, QWidget* parent = nullptr);
    ~CManagePage() override;

    ItemBarSection Kind() const { return m_kind; }

    // Empties the list and fills it again from the table; selects the first entry.
    void FillNameList();

    bool OnInitDialog() override;
    bool OnSetActive() override;

    void OnAddName();
    void OnEditName();
    void OnDeleteName();

    CTextLabel* m_lblHeading = nullptr;
    QListWidget* m_lstNames = nullptr;
    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* EditButton() const { return m_btnEdit; }
    QPushButton* DeleteButton() const { return m_btnDelete; }

protected:
    virtual const KindTexts& Texts() const = 0;
    // Runs the add or the edit dialog of the kind; TRUE when it ended with OK.
    virtual bool RunNameDialog(bool edit, const QString& oldName);
    // Whether an edit rebuilds the timetable icon list (the subject page does not).
    virtual bool EditRebuildsIcons() const { return true; }

    // The room page reports the timetable that went with a deleted room.
    virtual void OnOwnedTimetableDeleted() {}
    void RefreshItemBarList() const;
    // Clears the timetable icons, reloads the saved-timetable list and fills the icons again.
    void RebuildTimetableIcons();
    // The setup wizard's heading panel; nothing in any other sheet.
    void SetWizardHeading(const QString& text);
    void ShowPageMessage(const QString& text);

private:
    void BuildControls(const QString& addText, const QString& editText, const QString& deleteText);
    void PlaceInSetupWizard();
    void AfterNameDialog(bool accepted);
    bool DeleteSelected();

    ItemBarSection m_kind;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnDelete = nullptr;
};
