/*
 * Offers three styles with a picture of the selected one and puts the chosen name into
 * m_NewTimetable on Next. A selection change runs OnSelChangeStyle, which maps the name to a
 * picture through PreviewIdOf; m_nPreviewId remembers what is shown.
 */
#include "wizards/NewChooseTTStylePage.h"

#include "app/SkedraApp.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/PropertySheet.h"
#include "wizards/WizardArt.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The names must match those OnInitDialog lists, letter for letter; other text, such as an empty
// selection, gives 0 for no picture.
int PreviewIdOf(const QString& style)
{
    if (style == QLatin1String("Pastel Blue"))
        return 171;
    if (style == QLatin1String("Black and White"))
        return 172;
    if (style == QLatin1String("Musty"))
        return 173;
    return 0;
}

}  // namespace

CNewChooseTTStylePage::CNewChooseTTStylePage(QWidget* parent)
    : CNewWizardPage(169, QStringLiteral("Choose the timetable Style"), 250, parent)
{
    m_lblHeading = AddHeading();
    m_listStyles = new QListWidget(this);
    m_listStyles->setSelectionMode(QAbstractItemView::SingleSelection);
    Content()->addWidget(m_listStyles);
    m_picPreview = new QLabel(this);
    m_picPreview->setFixedSize(156, 81);
    Content()->addWidget(m_picPreview);
    connect(m_listStyles, &QListWidget::itemSelectionChanged, this, &CNewChooseTTStylePage::OnSelChangeStyle);
}

bool CNewChooseTTStylePage::OnInitDialog()
{
    // Filling and selecting would emit itemSelectionChanged several times. The list stays silent
    // until the function ends, and the direct call to OnSelChangeStyle sets the picture once.
    const QSignalBlocker block(m_listStyles);
    for (const char* style : {"Pastel Blue", "Black and White", "Musty"})
        ListSearch::InsertSorted(*m_listStyles, QString::fromLatin1(style));
    m_listStyles->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    const QString preferred = CSkedraApp::Get().m_Settings.m_Preferences.m_strDefaultStyle;
    // The first row stays selected when no default style is set.
    if (!preferred.isEmpty())
        ListSearch::SelectPrefix(*m_listStyles, -1, preferred);
    OnSelChangeStyle();
    return true;
}

void CNewChooseTTStylePage::OnSelChangeStyle()
{
    const int id = PreviewIdOf(ListSearch::SelectedText(*m_listStyles));
    // The same picture is not loaded again.
    if (id == m_nPreviewId)
        return;
    m_nPreviewId = id;
    if (id)
        m_picPreview->setPixmap(WizardArt::StylePreview(id));
    else
        m_picPreview->clear();
}

bool CNewChooseTTStylePage::OnSetActive()
{
    SetHeading(m_lblHeading, QStringLiteral("Choose the Style of your timetable"));
    // Without the welcome page this page is the first, so Back is left out.
    const bool welcomeBefore = CSkedraApp::Get().m_NewTimetable.m_nShowNewWizardStart == 1;
    GetSheet()->SetWizardButtons(CPropertySheet::kWizNext | (welcomeBefore ? CPropertySheet::kWizBack : 0));
    return CNewWizardPage::OnSetActive();
}

int CNewChooseTTStylePage::OnWizardBack()
{
    // Going back drops the choice: the first row is selected again, and the preview follows
    // through the signal.
    m_listStyles->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    return CNewWizardPage::OnWizardBack();
}

int CNewChooseTTStylePage::OnWizardNext()
{
    CSkedraApp::Get().m_NewTimetable.m_strNewStyleName = ListSearch::SelectedText(*m_listStyles);
    return CNewWizardPage::OnWizardNext();
}
