/*
 * Lets the user edit the font, size and text colour of three groups of timetable cells and applies
 * them on OK. The stored format is read into m_styles, one record per list row, and the controls
 * show the selected record and write each change back into it. Cancel therefore has nothing to
 * undo. OK writes the records to the timetable's row first and then restyles the open grid from
 * the same records. A record's element name doubles as the sign that it was loaded; without it
 * nothing is stored or restyled.
 */
#include "timetable/TimetableFormatDlg.h"

#include "app/SkedraApp.h"
#include "controls/widgets/ColorButton.h"
#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "platform/PlatformServices.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableDialogs.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These numbers, as decimal text, become the controls' object names, such as "1051" for the font
// list, so QObject::findChild can find them.
constexpr int kElementListId = 1050;
constexpr int kFontComboId = 1051;
constexpr int kSizeComboId = 1052;
constexpr int kColorButtonId = 1053;

const QString kUnknownError = QStringLiteral("Unknown Error");

// An element, its format in the timetable row and the cells it styles.
struct ElementColumns {
    const char* name;
    FormatElement stored;
    int firstRow;      // the last row and column are the grid's
    int firstColumn;
    bool singleRow;    // only firstRow
    bool singleColumn; // only firstColumn
};

// In a grid of 10 rows and 8 columns, Row Headers covers rows 2 to 9 of column 0, Column Headers
// covers columns 1 to 7 of row 1, and Periods covers rows 2 to 9 of columns 1 to 7. Row 0 and the
// cell at row 1, column 0 belong to no element. The order here is also the order of the list and
// of m_styles.
constexpr ElementColumns kElements[CTimetableFormatDlg::kElementCount] = {
    {"Row Headers", FormatElement::RowHeaders, 2, 0, false, true},
    {"Column Headers", FormatElement::ColumnHeaders, 1, 1, true, false},
    {"Periods", FormatElement::Periods, 2, 1, false, false},
};

// StoreStyles fills a TimetableFormat from kElements, so an element of the format without an entry
// here would go to the store with default values.
static_assert(CTimetableFormatDlg::kElementCount == kFormatElementCount);

const QStringList kFonts{QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Arial Narrow"),
                         QStringLiteral("Times New Roman")};
const QStringList kSizes{QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14")};

// The size is the font's height; every other field stays zero, as the view's own fill has it.
LOGFONT ElementFont(const ElementStyle& style)
{
    LOGFONT lf;
    lf.lfHeight = style.m_nSize;
    lf.lfWeight = 0;
    lf.lfFaceName = style.m_strFont;
    return lf;
}

// Only the font and the text colour are named in the mask, so the same item can serve each cell in
// turn with just its row and column changed. An element that isn't a single row or column ends at
// the grid's last one, read when the call is made.
void RestyleCells(CGridCtrl& grid, const ElementColumns& element, const ElementStyle& style)
{
    const int lastRow = element.singleRow ? element.firstRow : grid.GetRowCount() - 1;
    const int lastColumn = element.singleColumn ? element.firstColumn : grid.GetColumnCount() - 1;
    GridItem item;
    item.mask = GRID_MASK_FONT | GRID_MASK_TEXTCOLOR;
    item.crFgClr = style.m_crColor;
    item.lfFont = ElementFont(style);
    for (int row = element.firstRow; row <= lastRow; ++row) {
        for (int column = element.firstColumn; column <= lastColumn; ++column) {
            item.row = row;
            item.col = column;
            grid.SetItem(&item);
        }
    }
}

QComboBox* DropDown(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->addItems(items);
    return combo;
}

}  // namespace

using TimetableDialogs::PlainLabel;

// exec() blocks until the dialog closes, so write and the dialog both last for the whole edit.
void CTimetableFormatDlg::Run(QWidget* parent)
{
    // A report's grid belongs to no stored timetable: formatting it would write the
    // settings of whichever timetable was current before it. The dialog formats the
    // active window's own timetable.
    const CTimetableWrite write;
    if (!write.IsEditable())
        return;
    CTimetableFormatDlg dialog(parent);
    dialog.exec();
}

CTimetableFormatDlg::CTimetableFormatDlg(QWidget* parent)
    : QDialog(parent),
      m_listElements(new QListWidget(this)),
      m_comboFont(DropDown(this, kFontComboId, kFonts)),
      m_comboSize(DropDown(this, kSizeComboId, kSizes)),
      m_btnColor(new CColorButton(QStringLiteral("Color"), this))
{
    setWindowTitle(QStringLiteral("Timetable Format"));
    m_listElements->setObjectName(QString::number(kElementListId));
    m_listElements->setSelectionMode(QAbstractItemView::SingleSelection);
    m_btnColor->setObjectName(QString::number(kColorButtonId));

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(PlainLabel(QStringLiteral("Element"), group), 0, 0);
    grid->addWidget(m_listElements, 1, 0, 4, 1);
    grid->addWidget(PlainLabel(QStringLiteral("Font"), group), 0, 1);
    grid->addWidget(m_comboFont, 1, 1);
    grid->addWidget(PlainLabel(QStringLiteral("Size"), group), 2, 1);
    grid->addWidget(m_comboSize, 3, 1);
    grid->addWidget(m_btnColor, 4, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // OK has its own handler, which calls accept() itself once the styles are handled; Cancel goes
    // straight to reject().
    connect(ok, &QPushButton::clicked, this, &CTimetableFormatDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_listElements, &QListWidget::itemSelectionChanged, this, &CTimetableFormatDlg::OnSelchangeElementList);
    // activated is emitted for a user's choice only, not for setCurrentIndex. Showing another
    // element's values in the combo boxes therefore doesn't write them back into a record.
    connect(m_comboFont, &QComboBox::activated, this, [this](int) { OnSelchangeFontOrSize(); });
    connect(m_comboSize, &QComboBox::activated, this, [this](int) { OnSelchangeFontOrSize(); });
    connect(m_btnColor, &QPushButton::clicked, this, &CTimetableFormatDlg::OnColor);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Comes last because it fills and reads the controls created above.
    OnInitDialog();
}

bool CTimetableFormatDlg::OnInitDialog()
{
    {
        // setCurrentRow would emit itemSelectionChanged and run the handler before any style is
        // loaded. The handler is called once by hand below, after LoadElementStyles.
        const QSignalBlocker blocker(m_listElements);
        for (const ElementColumns& element : kElements)
            m_listElements->addItem(QString::fromLatin1(element.name));
        m_listElements->setCurrentRow(0);
    }
    // These first entries are what the combo boxes keep showing when no format could be loaded.
    m_comboFont->setCurrentIndex(0);
    m_comboSize->setCurrentIndex(0);
    LoadElementStyles();
    OnSelchangeElementList();
    return true;
}

bool CTimetableFormatDlg::LoadElementStyles()
{
    try {
        CSkedraApp& app = CSkedraApp::Get();
        // The whole format is read before the first record is touched, so a failed read or a
        // missing row leaves the records unnamed, and the dialog then has nothing to change or
        // store.
        const std::optional<TimetableFormat> format = CTimetableStore(app.m_Connection).ReadFormat(app.m_nTimetableId);
        if (!format)
            return false;
        for (int i = 0; i < kElementCount; ++i) {
            const ElementColumns& element = kElements[i];
            const ElementFormat& stored = (*format)[element.stored];
            ElementStyle& style = m_styles[i];
            style.m_strElement = QString::fromLatin1(element.name);
            style.m_strFont = stored.m_strFont;
            style.m_nSize = stored.m_nSize;
            style.m_crColor = stored.m_crColor;
        }
        return true;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return false;
}

// The pointer leads into m_styles, so a change made through it is a change to the dialog's own
// record. Null when no record has that name.
ElementStyle* CTimetableFormatDlg::FindStyle(const QString& element)
{
    for (ElementStyle& style : m_styles) {
        if (style.m_strElement == element)
            return &style;
    }
    return nullptr;
}

void CTimetableFormatDlg::OnSelchangeElementList()
{
    const QListWidgetItem* selected = m_listElements->currentItem();
    const ElementStyle* style = selected ? FindStyle(selected->text()) : nullptr;
    // Before the timetable's settings are loaded no record has a name; the controls stay.
    if (!style)
        return;
    // Has to follow the selection: ApplyControlsToElement writes m_crCurrent back with every
    // change, so a stale value would give this element the previous one's colour when only its
    // font is changed.
    m_crCurrent = style->m_crColor;
    // The match is by prefix and ignores case, and the first hit wins: "Arial" finds the first
    // entry, not "Arial Black". A value outside the list, such as size 9, gives index -1 and
    // leaves the box blank.
    m_comboFont->setCurrentIndex(m_comboFont->findText(style->m_strFont, Qt::MatchStartsWith));
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(style->m_nSize), Qt::MatchStartsWith));
    m_btnColor->SetColor(m_crCurrent);
}

void CTimetableFormatDlg::OnSelchangeFontOrSize() { ApplyControlsToElement(); }

void CTimetableFormatDlg::OnColor()
{
    // The picker starts on the colour shown, so that OK without a change keeps it.
    if (const std::optional<uint32_t> colour = Platform::Get().ChooseColor(m_crCurrent, this)) {
        m_crCurrent = *colour;
        m_btnColor->SetColor(m_crCurrent);
    }
    // Also reached when the picker is cancelled; the record then gets the colour it was already
    // showing.
    ApplyControlsToElement();
}

void CTimetableFormatDlg::ApplyControlsToElement()
{
    const int row = m_listElements->currentRow();
    if (row < 0 || row >= kElementCount)
        return;
    const QString name = m_listElements->item(row)->text();
    ElementStyle* style = FindStyle(name);
    // A timetable without a row has no records to change.
    if (!style)
        return;
    style->m_strElement = name;
    // A blank box means the stored value isn't in the list, so the record keeps it: changing only
    // the colour of an element with size 9 leaves the size at 9.
    if (!m_comboFont->currentText().isEmpty())
        style->m_strFont = m_comboFont->currentText();
    if (!m_comboSize->currentText().isEmpty())
        style->m_nSize = m_comboSize->currentText().toInt();
    style->m_crColor = m_crCurrent;
}

void CTimetableFormatDlg::OnOK()
{
    try {
        // Storing comes first: if it throws, the grid isn't restyled and doesn't show a format
        // that the row lacks. The dialog closes in either case.
        StoreStyles();
        RestyleActiveGrid();
        CTimetableWindows::RedrawActiveGrid();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    accept();
}

void CTimetableFormatDlg::StoreStyles()
{
    // The three records are loaded together: before that none has a name and nothing is stored.
    TimetableFormat format;
    for (int i = 0; i < kElementCount; ++i) {
        const ElementStyle& style = m_styles[i];
        if (style.m_strElement.isEmpty())
            return;
        // Indexed by the element's own key rather than by i, so the list order needn't match the
        // order of FormatElement.
        format[kElements[i].stored] = {style.m_strFont, style.m_nSize, style.m_crColor};
    }
    CSkedraApp& app = CSkedraApp::Get();
    CTimetableStore(app.m_Connection).UpdateFormat(app.m_nTimetableId, format);
}

void CTimetableFormatDlg::RestyleActiveGrid()
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    CTimetableGrid* grid = view ? view->Grid() : nullptr;
    if (!grid)
        return;
    // An unnamed record was never loaded, and applying it would replace the cells' look with the
    // record's initial values.
    for (int i = 0; i < kElementCount; ++i) {
        if (!m_styles[i].m_strElement.isEmpty())
            RestyleCells(*grid, kElements[i], m_styles[i]);
    }
}
