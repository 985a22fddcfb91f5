#pragma once
// Common frame of the creation wizard's pages: the side picture on the left, the
// page's controls on the right, and the blue heading every page sets on activation.
#include "wizards/PropertyPage.h"

class CTextLabel;
class QVBoxLayout;

class CNewWizardPage : public CPropertyPage {
    Q_OBJECT
public:
    CNewWizardPage(int pageId, const QString& caption, int pictureId, QWidget* parent = nullptr);

protected:
    // The column that holds the page's own controls.
    QVBoxLayout* Content() const { return m_pContent; }
    // A heading label placed in the content column.
    CTextLabel* AddHeading();
    // Arial, 11 pixels, bold, blue, then the text.
    static void SetHeading(CTextLabel* label, const QString& text);

private:
    QVBoxLayout* m_pContent;
};
