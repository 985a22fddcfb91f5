/*
 * Edits the default look of timetables: a style with its preview, font, size and colour for three
 * timetable elements, a background colour and a startup flag. The fields show one element at a
 * time, so ShowElementStyle and StoreElementStyle move values between them and the page's own
 * array, m_ElementStyles. OnInitDialog loads the page from the application's settings. OnApply
 * writes them back and stores them, and restores the earlier settings when storing is refused. In
 * the setup wizard, finishing applies the General Settings page first and then this one.
 */
#include "masterdata/PreferenceSettingsPage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/ColorComboBox.h"
#include "controls/widgets/TextLabel.h"
#include "masterdata/DefaultSettingsPages.h"
#include "masterdata/SetupWizardSheet.h"
#include "wizards/PropertySheet.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/WizardArt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// Ties a style name in the combo to the picture ID that WizardArt::StylePreview takes.
struct StylePicture {
    const char* style;
    int bitmapId;
};
constexpr StylePicture kStyles[] = {{"Pastel Blue", 171}, {"Black and White", 172}, {"Musty", 173}};
// These texts are also keys: ShowElementStyle and StoreElementStyle compare them with m_strElement
// exactly, case included, so a text changed here no longer finds its stored style.
constexpr const char* kElements[] = {"RowHeader", "ColumnHeader", "Period"};
constexpr const char* kSizes[] = {"8", "10", "12", "14"};
// Kept in sorted order, as the list sorts them.
constexpr const char* kFonts[] = {"Arial", "Arial Black", "Arial Narrow", "Times New Roman"};

// The first entry that begins with the text, case ignored; -1 when none does.
int FindPrefix(const QComboBox& combo, const QString& text)
{
    // Qt searches from the first entry, so the order decides between several matches: "Arial"
    // gives 0 and not the longer "Arial Black", while "arial n" gives 2.
    return combo.findText(text, Qt::MatchStartsWith);
}

// Index of the first entry with exactly this colour; -1 sends SelectColor to the custom entry.
int FindColor(const CColorComboBox& combo, COLORREF color)
{
    for (int i = 0; i < combo.count(); ++i)
        if (combo.ColorAt(i) == color)
            return i;
    return -1;
}

// Selects the entry of the colour. A colour that no named entry has was chosen through
// "Custom...": that entry takes it again, so that applying the page keeps the colour
// rather than storing whatever entry happened to be selected.
void SelectColor(CColorComboBox& combo, COLORREF color)
{
    int index = FindColor(combo, color);
    if (index < 0) {
        index = combo.findText(QStringLiteral("Custom..."), Qt::MatchExactly);
        // Without a custom entry the selection stays as it was.
        if (index < 0)
            return;
        combo.setItemData(index, QVariant::fromValue<uint>(color));   // as the box keeps its colours
    }
    combo.setCurrentIndex(index);
}

}  // namespace

CPreferenceSettingsPage::CPreferenceSettingsPage(QWidget* parent)
    : CPropertyPage(kPageId, QStringLiteral("Preference Settings"), parent)
{
    BuildControls();
    ConnectControls();
    // OnApply writes the whole array back, so it holds the stored styles from the start, even
    // before OnInitDialog has run.
    std::copy(std::begin(CSkedraApp::Get().m_Settings.m_ElementStyles),
              std::end(CSkedraApp::Get().m_Settings.m_ElementStyles), std::begin(m_ElementStyles));
}

void CPreferenceSettingsPage::BuildControls()
{
    auto* column = new QVBoxLayout(this);
    m_lblHeading = new CTextLabel(this);
    m_lblHeading->hide();
    column->addWidget(m_lblHeading);

    auto* style = new QGroupBox(QStringLiteral("Default Time Table Style"), this);
    auto* styleRow = new QGridLayout(style);
    m_cboStyle = new QComboBox(style);
    m_picPreview = new QLabel(style);
    m_picPreview->setFixedSize(156, 81);
    // Must be the ID of the picture loaded here, since ShowStylePreview loads another only when
    // the ID differs.
    m_nPreviewId = 171;
    m_picPreview->setPixmap(WizardArt::StylePreview(m_nPreviewId));
    styleRow->addWidget(m_cboStyle, 0, 0, Qt::AlignTop);
    styleRow->addWidget(m_picPreview, 0, 1);
    column->addWidget(style);

    auto* elements = new QGroupBox(QStringLiteral("Time Table Elements"), this);
    auto* elementGrid = new QGridLayout(elements);
    m_lstElements = new QListWidget(elements);
    m_lstElements->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cboFont = new QComboBox(elements);
    m_cboSize = new QComboBox(elements);
    m_cboElementColor = new CColorComboBox(elements);
    for (const char* font : kFonts)
        m_cboFont->addItem(QLatin1String(font));
    for (const char* size : kSizes)
        m_cboSize->addItem(QLatin1String(size));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Font"), m_cboFont);
    fields->addRow(QStringLiteral("Size"), m_cboSize);
    fields->addRow(QStringLiteral("Color"), m_cboElementColor);
    elementGrid->addWidget(m_lstElements, 0, 0);
    elementGrid->addLayout(fields, 0, 1);
    column->addWidget(elements);

    auto* other = new QFormLayout;
    m_cboBackColor = new CColorComboBox(this);
    other->addRow(QStringLiteral("Background Color"), m_cboBackColor);
    m_chkLoadList = new QCheckBox(QStringLiteral("Load all TimeTable list on Startup"), this);
    other->addRow(m_chkLoadList);
    column->addLayout(other);
    column->addStretch(1);
}

void CPreferenceSettingsPage::ConnectControls()
{
    connect(m_chkLoadList, &QCheckBox::clicked, this, &CPreferenceSettingsPage::OnLoadListClicked);
    connect(m_cboBackColor, &CColorComboBox::ColorChanged, this, [this] { SetModified(true); });
    connect(m_lstElements, &QListWidget::itemSelectionChanged, this, &CPreferenceSettingsPage::ShowElementStyle);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so filling the
    // font and size boxes from code does not count as an edit.
    connect(m_cboFont, &QComboBox::activated, this, &CPreferenceSettingsPage::OnElementFieldChanged);
    connect(m_cboSize, &QComboBox::activated, this, &CPreferenceSettingsPage::OnElementFieldChanged);
    connect(m_cboElementColor, &CColorComboBox::ColorChanged, this, &CPreferenceSettingsPage::OnElementFieldChanged);
    connect(m_cboStyle, &QComboBox::activated, this, &CPreferenceSettingsPage::ShowStylePreview);
}

void CPreferenceSettingsPage::OnElementFieldChanged()
{
    DefaultSettingsPages::Guard(this, [this] {
        // Each change goes into the selected element's entry at once, so choosing another element
        // afterwards does not lose it.
        StoreElementStyle();
        SetModified(true);
        return true;
    });
}

bool CPreferenceSettingsPage::OnInitDialog()
{
    return DefaultSettingsPages::Guard(this, [this] {
        const AppSettings& settings = CSkedraApp::Get().m_Settings;
        // Starts again from the application's settings, which drops edits left in the page's copy.
        std::copy(std::begin(settings.m_ElementStyles), std::end(settings.m_ElementStyles),
                  std::begin(m_ElementStyles));
        // Gives both boxes a value up front, as ShowElementStyle leaves the fields alone when no
        // stored style has the element's name.
        m_cboFont->setCurrentIndex(0);
        m_cboSize->setCurrentIndex(0);
        {
            // Keeps clearing and refilling the list from calling ShowElementStyle on half-built
            // contents; it is called once below, when the first row is selected.
            const QSignalBlocker quiet(m_lstElements);
            m_lstElements->clear();
            for (const char* element : kElements)
                m_lstElements->addItem(QLatin1String(element));
            m_lstElements->setCurrentRow(0);
        }
        ShowElementStyle();
        m_cboStyle->clear();
        for (const StylePicture& style : kStyles)
            m_cboStyle->addItem(QLatin1String(style.style));
        // Qt selects the first item added to an empty combo box; this undoes it, so that a missing
        // default style shows as no selection.
        m_cboStyle->setCurrentIndex(-1);

        const PreferenceSettings& prefs = settings.m_Preferences;
        m_chkLoadList->setChecked(prefs.m_bLoadTimetableList != 0);
        // An empty prefix would match the first entry, so an empty stored style skips the search
        // and keeps -1. "Musty" gives index 2.
        if (!prefs.m_strDefaultStyle.isEmpty())
            m_cboStyle->setCurrentIndex(FindPrefix(*m_cboStyle, prefs.m_strDefaultStyle));
        SelectColor(*m_cboBackColor, prefs.m_crDefaultBackground);
        // Setting the index from code does not emit activated, so the picture is brought in line
        // by a direct call.
        ShowStylePreview();
        return true;
    });
}

void CPreferenceSettingsPage::ShowElementStyle()
{
    const QString element = ListSearch::SelectedText(*m_lstElements);
    for (const ElementStyle& style : m_ElementStyles) {
        if (style.m_strElement != element)
            continue;
        // A font the list does not offer gives -1 and clears the box, which is the state
        // StoreElementStyle checks for before it overwrites the font.
        m_cboFont->setCurrentIndex(FindPrefix(*m_cboFont, style.m_strFont));
        const int size = FindPrefix(*m_cboSize, QString::number(style.m_nSize));
        if (size >= 0)
            m_cboSize->setCurrentIndex(size);
        SelectColor(*m_cboElementColor, style.m_crColor);
        return;
    }
}

void CPreferenceSettingsPage::StoreElementStyle()
{
    const QString element = ListSearch::SelectedText(*m_lstElements);
    for (ElementStyle& style : m_ElementStyles) {
        if (style.m_strElement != element)
            continue;
        // A stored font the list does not offer shows no selection; it stays as stored.
        if (m_cboFont->currentIndex() >= 0)
            style.m_strFont = m_cboFont->currentText();
        style.m_nSize = m_cboSize->currentText().toInt();   // 0 when it is not a number
        style.m_crColor = m_cboElementColor->GetSelectedColor();
        return;
    }
}

void CPreferenceSettingsPage::OnLoadListClicked() { SetModified(true); }

void CPreferenceSettingsPage::ShowStylePreview()
{
    const QString text = m_cboStyle->currentText();
    for (const StylePicture& style : kStyles) {
        // Loads a picture only when the style changes it: with 171 showing, "Musty" loads 173. An
        // empty selection matches no style and leaves the picture as it is.
        if (text == QLatin1String(style.style) && style.bitmapId != m_nPreviewId) {
            m_nPreviewId = style.bitmapId;
            m_picPreview->setPixmap(WizardArt::StylePreview(style.bitmapId));
        }
    }
    m_picPreview->update();
    SetModified(true);
}

bool CPreferenceSettingsPage::OnSetActive()
{
    return DefaultSettingsPages::Guard(this, [this] {
        DefaultSettingsPages::Activate(*this, *m_lblHeading, CPropertySheet::kWizBack | CPropertySheet::kWizFinish,
                                       QStringLiteral("Preference Settings Page 7 of 7"), {40, 20, 20, 5});
        return CPropertyPage::OnSetActive();
    });
}

bool CPreferenceSettingsPage::OnApply()
{
    return DefaultSettingsPages::Guard(this, [this] {
        CSkedraApp& app = CSkedraApp::Get();
        // Takes in the fields of the selected element, so that the copy below carries them. It
        // changes only the page's array, so the snapshot taken next still holds the application's
        // earlier settings.
        StoreElementStyle();
        const AppSettings before = app.m_Settings;
        std::copy(std::begin(m_ElementStyles), std::end(m_ElementStyles), std::begin(app.m_Settings.m_ElementStyles));
        PreferenceSettings& prefs = app.m_Settings.m_Preferences;
        prefs.m_bLoadTimetableList = m_chkLoadList->isChecked() ? 1 : 0;
        prefs.m_crDefaultBackground = m_cboBackColor->GetSelectedColor();
        // With no style selected this stores an empty text, which OnInitDialog shows as no
        // selection again.
        prefs.m_strDefaultStyle = m_cboStyle->currentText();
        if (!DefaultSettingsPages::StoreSettings(this)) {
            app.m_Settings = before;   // a refused apply changes nothing
            return false;
        }
        return CPropertyPage::OnApply();
    });
}

bool CPreferenceSettingsPage::OnWizardFinish()
{
    // The wizard's General Settings page is applied with this one; a refusal keeps the
    // wizard open on the page that refused.
    if (CSetupWizardSheet* wizard = CSetupWizardSheet::Of(this); wizard && !wizard->ApplyGeneralSettings())
        return false;
    // Comes after the General Settings page, whose refusal therefore leaves this page's values
    // unapplied. Outside the setup wizard this page is applied alone.
    if (!OnApply())
        return false;
    return CPropertyPage::OnWizardFinish();
}
