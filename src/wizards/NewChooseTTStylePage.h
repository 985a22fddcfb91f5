#pragma once
// Style page of the creation wizard: the list of styles with a preview of the selected one.
#include "wizards/NewWizardPage.h"

class CTextLabel;
class QLabel;
class QListWidget;

class CNewChooseTTStylePage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CNewChooseTTStylePage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    void OnSelChangeStyle();
    // The picture the preview shows (171, 172, 173), 0 before the first.
    int PreviewBitmapId() const { return m_nPreviewId; }

    CTextLabel* m_lblHeading;      // 1192
    QLabel* m_picPreview;      // 1122
    QListWidget* m_listStyles; // 1121

private:
    int m_nPreviewId = 0;
};
