#pragma once
// A dialog that holds CPropertyPage pages, either as tabs with OK, Cancel and Apply
// (tab mode, the default) or one page at a time with Back, Next, Finish and Cancel
// (wizard mode, SetWizardMode before the sheet is shown). See PropertyPage.h for the
// order in which the pages' hooks run.
//
//   CPropertySheet sheet(QStringLiteral("New Time Table Wizard"), parent);
//   sheet.SetWizardMode();
//   sheet.AddPage(&page1);                 // pages are not owned; they outlive the sheet's run
//   if (sheet.DoModal() == CPropertySheet::kIdWizFinish) ...
//
// Tests drive a shown sheet (show(), not DoModal) through the real buttons (NextButton()
// ->click()) or PressButton, and read Result() once it has ended.
#include <QDialog>
#include <QList>
#include <QString>

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

class CPropertySheet : public QDialog {
    Q_OBJECT
public:
    // Results of the sheet (the values the program's other dialogs use as well).
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;
    static constexpr int kIdWizFinish = 12325;

    // Wizard buttons (SetWizardButtons): Back and Next enabled, Finish in place of Next.
    enum WizardButton { kWizBack = 0x1, kWizNext = 0x2, kWizFinish = 0x4, kWizDisabledFinish = 0x8 };
    enum class Button { Back, Next, Finish, Ok, Cancel, Apply };

    explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~CPropertySheet() override;

    void SetWizardMode();
    // The sheet's caption (in wizard mode shown while the page has no caption of its own).
    void SetTitle(const QString& caption);
    bool IsWizardMode() const { return m_bWizard; }
    // Adds a page at the end (not owned; the sheet takes it as a child while it lives and
    // hands it back on destruction).
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return m_pages.size(); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    // Shows the page as the user would reach it (the current page must let go first).
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    // A panel across the top of the sheet, above the pages (a wizard's heading); the sheet
    // takes it as a child.
    void SetHeaderWidget(QWidget* header);
    QWidget* HeaderWidget() const { return m_pHeader; }
    // Page shown first when the sheet opens (default 0).
    void SetStartPage(int index) { m_nStartPage = index; }

    void SetWizardButtons(int flags);
    int GetWizardButtons() const { return m_nWizardButtons; }
    void SetFinishText(const QString& text);

    // The result once the sheet has ended (kIdOk, kIdCancel, kIdWizFinish), 0 while it runs.
    int Result() const { return m_nResult; }
    // Shows the sheet modally and returns its result.
    int DoModal();
    // Presses a button as the user would; FALSE when the button is not offered.
    bool PressButton(Button button);

    QPushButton* BackButton() const { return m_pBack; }
    QPushButton* NextButton() const { return m_pNext; }
    QPushButton* FinishButton() const { return m_pFinish; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QPushButton* ApplyButton() const { return m_pApply; }
    QTabBar* TabBar() const { return m_pTabs; }

    // Called by pages.
    void PageModified();
    void PageCaptionChanged(CPropertyPage* page);
    void ForgetPage(CPropertyPage* page);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;   // Escape and the window's close button count as Cancel

private:
    void BuildButtons();
    void UpdateButtons();
    void UpdateTitle();
    bool ActivatePage(int index);
    bool LeaveActivePage();
    int PageIndexById(int pageId) const;
    void OnBack();
    void Step(int direction);
    void OnNext();
    void OnFinish();
    void OnOk();
    void OnApplyNow();
    void OnCancelPressed();
    void OnTabChanged(int index);
    bool ApplyAllPages();
    void End(int result);

    QString m_strCaption;
    bool m_bWizard = false;
    QList<CPropertyPage*> m_pages;
    int m_nActive = -1;
    int m_nStartPage = 0;
    int m_nWizardButtons = kWizBack | kWizNext;
    int m_nResult = 0;
    bool m_bEnded = false;
    QWidget* m_pHeader = nullptr;
    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pApply = nullptr;
};
