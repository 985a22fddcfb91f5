#pragma once
// Common body of the auto-fill wizard's rooms and tutors pages: a sorted check list of the
// master table's names, the application's list of chosen names written on Next and
// checked again whenever the page shows, and a refusal to go on with nothing checked.
#include "app/AppRecords.h"
#include "model/MasterStore.h"
#include "wizards/NewWizardPage.h"

#include <QString>
#include <QStringList>

class QListWidget;

class CAutofillChooseListPage : public CNewWizardPage {
    Q_OBJECT
public:
    // What tells the rooms page from the tutors page.
    struct Kind {
        int pageId;
        const char* caption;
        int pictureId;
        const char* heading;
        const char* prompt;
        MasterTable table;          // the names offered
        QStringList AutoFillSettings::*chosen;
        const char* noneChecked;    // the refusal of Next with nothing checked
    };

    CAutofillChooseListPage(const Kind& kind, QWidget* parent);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    // Every name of the table, unchecked.
    void LoadList();
    // Checks each entry named in the application's list of chosen names.
    void RestoreChecks();
    QStringList CheckedNames() const;

    int m_bNextPressed = 0;
    QListWidget* m_lstItems;

private:
    QStringList& Chosen() const;

    const Kind& m_kind;
};
