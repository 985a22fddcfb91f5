#pragma once
// The Preference Settings page: the default style of new timetables with its preview, the
// client area's background colour, font, size and colour of the row heads, column heads
// and periods, and whether the timetable icon list is shown at start-up. A tab of the
// Default Settings sheet and the last page of the setup wizard, whose Finish applies it.
#include "app/AppRecords.h"
#include "masterdata/WizardPageInfo.h"
#include "wizards/PropertyPage.h"

class CColorComboBox;
class CTextLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

class CPreferenceSettingsPage : public CPropertyPage, public CWizardPageInfo {
    Q_OBJECT
public:
    static constexpr int kPageId = 105;

    explicit CPreferenceSettingsPage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override {}
    bool OnApply() override;
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    void OnLoadListClicked();
    // Shows the selected element's font, size and colour.
    void ShowElementStyle();
    // Gives the selected element the shown font, size and colour, in the page's own copy:
    // the program's settings take the page's choices only when it applies.
    void StoreElementStyle();
    // Shows the picture of the selected style.
    void ShowStylePreview();

    // The picture the preview shows: 171 (Pastel Blue) at first, 172 or 173.
    int PreviewBitmapId() const { return m_nPreviewId; }

    CTextLabel* m_lblHeading;           // 1181
    QLabel* m_picPreview;               // 1122
    QComboBox* m_cboStyle;              // 1155
    CColorComboBox* m_cboElementColor;  // 1162
    QListWidget* m_lstElements;         // 1050
    QComboBox* m_cboSize;               // 1052
    QComboBox* m_cboFont;               // 1051
    CColorComboBox* m_cboBackColor;     // 1154
    QCheckBox* m_chkLoadList;           // 1153

private:
    void BuildControls();
    void ConnectControls();
    void OnElementFieldChanged();

    int m_nPreviewId = 0;
    // The element styles as the page edits them, read from the settings when it opens.
    decltype(AppSettings::m_ElementStyles) m_ElementStyles;
};
