#pragma once
// The day page and the hour page of the creation wizard differ only in their table,
// their remembered name, their texts and their Custom dialog; this is what they share.
#include "model/GroupStore.h"
#include "wizards/NewWizardPage.h"

class CTextLabel;
class QListWidget;
class QPushButton;

struct GroupPageTexts {
    int pageId;
    const char* caption;
    int pictureId;
    const char* heading;
    GroupKind kind;
    const char* profileEntry;   // remembered name in "DefaultSettings"
    const char* emptyMessage;   // Next with an empty list or no group selected
};

class CNewChooseGroupPage : public CNewWizardPage {
    Q_OBJECT
public:
    CNewChooseGroupPage(const GroupPageTexts& texts, QWidget* parent);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    int m_nGroupId = 0;
    int m_bForward = 1;
    QString m_strGroupName;
    CTextLabel* m_lblHeading;
    QListWidget* m_listGroups;
    QPushButton* m_btnCustom;   // 1097

protected:
    void FillGroups();
    QString GetDefaultName() const;
    void SetDefaultName(const QString& name) const;
    // Adds a group made with the Custom dialog in its sorted place, and selects it.
    void AddCustomGroup(const QString& title);
    // The chosen group goes to the application's record.
    virtual void StoreGroupId(int id) = 0;
    virtual void OnCustom() = 0;

private:
    bool HasSelection() const;
    void ChooseSelectedGroup();

    GroupPageTexts m_texts;
};
