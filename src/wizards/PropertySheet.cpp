/*
 * Runs a set of pages in one dialog. Next, Back, tab changes and SetActivePage ask the current
 * page through LeaveActivePage, then show another with ActivatePage, which runs its hooks.
 * m_nActive indexes both the page list and the tab bar, so the two must keep the same order; it is
 * -1 while no page is active. The OK, Finish and Cancel paths finish in End, which records the
 * result before the dialog closes.
 */
#include "wizards/PropertySheet.h"

#include "wizards/PropertyPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), m_strCaption(caption)
{
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabBar(this);
    m_pTabs->setExpanding(false);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pStack, 1);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    BuildButtons();
    connect(m_pTabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
    setWindowTitle(m_strCaption);
    UpdateButtons();
}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to whoever made them: hand them back rather than delete them.
    for (CPropertyPage* page : std::as_const(m_pages)) {
        // Cleared so that a page destroyed later does not call ForgetPage on a sheet that is gone.
        page->AttachTo(nullptr);
        m_pStack->removeWidget(page);
        page->setParent(nullptr);
    }
}

void CPropertySheet::BuildButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_pBack = new QPushButton(tr("< &Back"), this);
    m_pNext = new QPushButton(tr("&Next >"), this);
    m_pFinish = new QPushButton(tr("Finish"), this);
    m_pOk = new QPushButton(tr("OK"), this);
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pApply = new QPushButton(tr("&Apply"), this);
    for (QPushButton* button : {m_pBack, m_pNext, m_pFinish, m_pOk, m_pCancel, m_pApply})
        row->addWidget(button);
    // The cast relies on the constructor having installed its QVBoxLayout before it calls
    // BuildButtons.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(m_pBack, &QPushButton::clicked, this, &CPropertySheet::OnBack);
    connect(m_pNext, &QPushButton::clicked, this, &CPropertySheet::OnNext);
    connect(m_pFinish, &QPushButton::clicked, this, &CPropertySheet::OnFinish);
    connect(m_pOk, &QPushButton::clicked, this, &CPropertySheet::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, &CPropertySheet::OnCancelPressed);
    connect(m_pApply, &QPushButton::clicked, this, &CPropertySheet::OnApplyNow);
    m_pApply->setEnabled(false);
}

void CPropertySheet::SetWizardMode()
{
    m_bWizard = true;
    UpdateButtons();
    UpdateTitle();
}

void CPropertySheet::SetTitle(const QString& caption)
{
    m_strCaption = caption;
    UpdateTitle();
}

void CPropertySheet::SetHeaderWidget(QWidget* header)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (m_pHeader) {
        column->removeWidget(m_pHeader);
        m_pHeader->deleteLater();
    }
    m_pHeader = header;
    if (!header)
        return;
    column->insertWidget(0, header);
    // A sheet already on screen shows the panel at once rather than on the next event.
    if (isVisible()) {
        header->show();
        column->activate();
    }
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page || m_pages.contains(page))
        return;
    // A page sits in one sheet at a time; the old sheet must drop it before AttachTo overwrites
    // the pointer.
    if (page->GetSheet())
        page->GetSheet()->ForgetPage(page);
    m_pages.append(page);
    page->AttachTo(this);
    m_pStack->addWidget(page);
    // The first tab added becomes current and signals it; unblocked, that would reach OnTabChanged
    // and activate the page before the sheet is shown.
    const QSignalBlocker block(m_pTabs);
    m_pTabs->addTab(page->Caption());
    m_pTabs->setCurrentIndex(m_nActive < 0 ? 0 : m_nActive);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    return m_pages.indexOf(const_cast<CPropertyPage*>(page));
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

// With duplicate ids the first page wins; an unknown id gives -1, which GetPage turns into null.
int CPropertySheet::PageIndexById(int pageId) const
{
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i)->PageId() == pageId)
            return i;
    return -1;
}

void CPropertySheet::PageModified()
{
    // Looks at the whole list, because one page clearing its flag must not disable Apply while
    // another is still modified.
    for (const CPropertyPage* page : std::as_const(m_pages))
        if (page->IsModified()) {
            m_pApply->setEnabled(true);
            return;
        }
    m_pApply->setEnabled(false);
}

void CPropertySheet::PageCaptionChanged(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index >= 0)
        m_pTabs->setTabText(index, page->Caption());
    UpdateTitle();
}

void CPropertySheet::ForgetPage(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0)
        return;
    m_pages.removeAt(index);
    page->AttachTo(nullptr);
    m_pStack->removeWidget(page);
    // Removing the current tab makes the bar select another; the signal must not arrive while
    // m_nActive still holds the old index.
    const QSignalBlocker block(m_pTabs);
    m_pTabs->removeTab(index);
    // Keeps the index on the same page: with page 2 active, removing page 0 makes it 1, removing
    // page 3 leaves it, and removing page 2 itself leaves no page active.
    if (m_nActive == index)
        m_nActive = -1;
    else if (m_nActive > index)
        --m_nActive;
}

void CPropertySheet::SetWizardButtons(int flags)
{
    m_nWizardButtons = flags;
    UpdateButtons();
}

void CPropertySheet::SetFinishText(const QString& text) { m_pFinish->setText(text); }

void CPropertySheet::UpdateButtons()
{
    m_pTabs->setVisible(!m_bWizard);
    m_pOk->setVisible(!m_bWizard);
    m_pApply->setVisible(!m_bWizard);
    m_pBack->setVisible(m_bWizard);
    // Either Finish flag puts Finish in place of Next. For example, kWizBack | kWizDisabledFinish
    // is 0x9: Back is enabled, Next is hidden, and Finish is visible but greyed.
    const bool finishShown = m_nWizardButtons & (kWizFinish | kWizDisabledFinish);
    m_pNext->setVisible(m_bWizard && !finishShown);
    m_pFinish->setVisible(m_bWizard && finishShown);
    m_pBack->setEnabled(m_nWizardButtons & kWizBack);
    m_pNext->setEnabled(m_nWizardButtons & kWizNext);
    m_pFinish->setEnabled(m_nWizardButtons & kWizFinish);
    QPushButton* defaultButton = !m_bWizard ? m_pOk : (finishShown ? m_pFinish : m_pNext);
    for (QPushButton* button : {m_pBack, m_pNext, m_pFinish, m_pOk, m_pCancel, m_pApply})
        button->setDefault(button == defaultButton);
}

void CPropertySheet::UpdateTitle()
{
    const CPropertyPage* page = GetActivePage();
    if (m_bWizard && page && !page->Caption().isEmpty())
        setWindowTitle(page->Caption());
    else
        setWindowTitle(m_strCaption);
}

// Does not ask the current page to let go; callers do that first where it matters.
bool CPropertySheet::ActivatePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    const int previous = m_nActive;
    // The page is shown before its hooks run, so that they may move the focus into it.
    m_nActive = index;
    m_pStack->setCurrentWidget(page);
    page->EnsureCreated();
    if (!page->OnSetActive()) {
        // Puts back the index and the visible page without running the earlier page's hooks. The
        // refusing page has been through OnInitDialog by now and counts as created.
        m_nActive = previous;
        if (CPropertyPage* back = GetPage(previous))
            m_pStack->setCurrentWidget(back);
        return false;
    }
    {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(index);
    }
    UpdateTitle();
    return true;
}

bool CPropertySheet::LeaveActivePage()
{
    CPropertyPage* page = GetActivePage();
    return !page || page->OnKillActive();
}

bool CPropertySheet::SetActivePage(int index)
{
    // Asking for the page already shown succeeds without running its hooks.
    if (index == m_nActive)
        return GetPage(index) != nullptr;
    if (!GetPage(index) || !LeaveActivePage())
        return false;
    const int previous = m_nActive;
    if (ActivatePage(index))
        return true;
    // The earlier page has already run OnKillActive, so it is activated again in full, not merely
    // shown.
    ActivatePage(previous);
    return false;
}

void CPropertySheet::showEvent(QShowEvent* event)
{
    // Once a page is active, hiding and showing the sheet again keeps it there. The start index is
    // clamped: 5 with three pages opens page 2.
    if (m_nActive < 0 && !m_pages.isEmpty()) {
        m_bEnded = false;
        m_nResult = 0;
        ActivatePage(qBound(0, m_nStartPage, static_cast<int>(m_pages.size()) - 1));
    }
    QDialog::showEvent(event);
}

void CPropertySheet::OnTabChanged(int index)
{
    if (index == m_nActive)
        return;
    const int previous = m_nActive;
    // The tab bar has already moved its highlight when the signal arrives, so a refusal has to
    // move it back, silently.
    if (!SetActivePage(index)) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(previous);
    }
}

void CPropertySheet::OnNext() { Step(+1); }

void CPropertySheet::OnBack() { Step(-1); }

void CPropertySheet::Step(int direction)
{
    CPropertyPage* page = GetActivePage();
    if (!page)
        return;
    const int answer = direction > 0 ? page->OnWizardNext() : page->OnWizardBack();
    if (answer == CPropertyPage::kStayOnPage)
        return;
    // From page 1 the default answer leads to 2 on Next and 0 on Back. Since 0 and -1 are reserved
    // answers, a page with such an id cannot be a jump target.
    const int target = answer == CPropertyPage::kDefaultPage ? m_nActive + direction : PageIndexById(answer);
    // A target outside the list, such as Next on the last page, ends the step before OnKillActive
    // runs.
    if (!GetPage(target) || !LeaveActivePage())
        return;
    // A page that refuses its activation is passed over in the direction of travel.
    const int previous = m_nActive;
    // If page 1 refuses on Next from page 0, page 2 is tried; after a jump the search goes on from
    // the jump's target.
    for (int index = target; GetPage(index); index += direction)
        if (ActivatePage(index))
            return;
    // Nobody accepted: the page that was left gets its OnSetActive again.
    ActivatePage(previous);
}

void CPropertySheet::OnFinish()
{
    CPropertyPage* page = GetActivePage();
    // Finish runs neither OnKillActive nor OnApply, so the active page must take its last input in
    // OnWizardFinish.
    if (page && !page->OnWizardFinish())
        return;
    End(kIdWizFinish);
}

bool CPropertySheet::ApplyAllPages()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        CPropertyPage* page = m_pages.at(i);
        // Pages never shown are skipped. A refusal does not undo the pages applied before it, and
        // leaves the Apply button as it was.
        if (page->IsCreated() && !page->OnApply()) {
            if (i != m_nActive)
                ActivatePage(i);
            return false;
        }
    }
    PageModified();
    return true;
}

void CPropertySheet::OnOk()
{
    if (!LeaveActivePage() || !ApplyAllPages())
        return;
    for (CPropertyPage* page : std::as_const(m_pages))
        if (page->IsCreated())
            page->OnOK();
    End(kIdOk);
}

void CPropertySheet::OnApplyNow()
{
    if (LeaveActivePage())
        ApplyAllPages();
}

void CPropertySheet::OnCancelPressed()
{
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnQueryCancel())
        return;
    for (CPropertyPage* each : std::as_const(m_pages))
        if (each->IsCreated())
            each->OnCancel();
    End(kIdCancel);
}

void CPropertySheet::reject()
{
    // After End the base class closes the dialog directly, so the pages are not asked about
    // cancelling a second time.
    if (m_bEnded)
        QDialog::reject();
    else
        OnCancelPressed();
}

void CPropertySheet::End(int result)
{
    // Both fields are set before done, so code that runs during the close already sees the final
    // result.
    m_nResult = result;
    m_bEnded = true;
    done(result);
}

int CPropertySheet::DoModal()
{
    // Reset here as well as in showEvent, which skips its reset when a page is still active from
    // an earlier run.
    m_bEnded = false;
    m_nResult = 0;
    exec();
    // If exec returns without End having run, the result is still 0 and counts as Cancel.
    return m_nResult ? m_nResult : kIdCancel;
}

bool CPropertySheet::PressButton(Button button)
{
    QPushButton* target = nullptr;
    switch (button) {
    case Button::Back: target = m_pBack; break;
    case Button::Next: target = m_pNext; break;
    case Button::Finish: target = m_pFinish; break;
    case Button::Ok: target = m_pOk; break;
    case Button::Cancel: target = m_pCancel; break;
    case Button::Apply: target = m_pApply; break;
    }
    // click() would work on a hidden button too, so Apply in wizard mode has to be refused here.
    // True means the button was clicked, not that the page changed.
    if (!target || target->isHidden() || !target->isEnabled())
        return false;
    target->click();
    return true;
}
