#pragma once
// One page of a property sheet (tab mode) or of a wizard (wizard mode).
//
// A page builds its controls in its constructor and is then handed to
// CPropertySheet::AddPage. The sheet calls the hooks below, always on the
// user-interface thread:
//
//   OnInitDialog   once, the first time the page is shown (the page is then "created");
//   OnSetActive    every time the page is shown, in either direction, after OnInitDialog
//                  on the first visit; FALSE refuses the page: on Next or Back the wizard
//                  goes on to the page after it in the same direction (and stays where it
//                  was when none takes it); a tab that refuses is not shown;
//   OnKillActive   when the page is left (tab switch, Next, Back, OK, Apply); FALSE keeps it;
//   OnWizardNext / OnWizardBack
//                  wizard mode, before OnKillActive: kDefaultPage goes to the neighbour,
//                  kStayOnPage stays, any other value is the PageId() of the page to show;
//   OnWizardFinish wizard mode, Finish pressed: FALSE keeps the wizard open;
//   OnApply        tab mode, OK or Apply: every created page in page order; FALSE stops
//                  and shows that page;
//   OnOK           tab mode, after every page applied and before the sheet closes;
//   OnQueryCancel  Cancel pressed (any mode), on the active page: FALSE keeps the sheet;
//   OnCancel       after a granted cancel, on every created page.
//
// On Next and Back the order is: OnWizardNext/OnWizardBack of the page being left, then
// its OnKillActive, then OnSetActive of the new page. Pages rely on that order.
#include <QString>
#include <QWidget>

class CPropertySheet;

class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultPage = 0;
    static constexpr int kStayOnPage = -1;

    // pageId names the page for jumps from OnWizardNext/OnWizardBack (the page's dialog id).
    explicit CPropertyPage(int pageId, const QString& caption = {}, QWidget* parent = nullptr);
    ~CPropertyPage() override;

    int PageId() const { return m_nPageId; }
    // The tab's text; in wizard mode the sheet's title while the page is shown.
    const QString& Caption() const { return m_strCaption; }
    void SetCaption(const QString& caption);

    CPropertySheet* GetSheet() const { return m_pSheet; }
    bool IsCreated() const { return m_bCreated; }
    bool IsModified() const { return m_bModified; }
    // Tab mode: marks the page as changed and enables the sheet's Apply button.
    void SetModified(bool changed = true);

    virtual bool OnInitDialog() { return true; }
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }
    virtual int OnWizardNext() { return kDefaultPage; }
    virtual int OnWizardBack() { return kDefaultPage; }
    virtual bool OnWizardFinish() { return true; }
    virtual bool OnApply();
    virtual void OnOK() {}
    virtual bool OnQueryCancel() { return true; }
    virtual void OnCancel() {}

private:
    friend class CPropertySheet;
    void AttachTo(CPropertySheet* sheet) { m_pSheet = sheet; }
    // The first show: runs OnInitDialog once.
    void EnsureCreated();

    int m_nPageId;
    QString m_strCaption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bCreated = false;
    bool m_bModified = false;
};
