/*
 * Fills a combo box with named colours plus a custom entry, and paints the popup's rows and the
 * closed box through one routine, DrawEntry. Each colour is kept as item data under the user role,
 * where the delegate, ColorAt and the custom choice all find it. A user's pick arrives through the
 * activated signal at OnSelChange, which may ask for a colour before it emits ColorChanged. The
 * size methods work back from the text width so that no name is cut beside its swatch.
 */
#include "controls/widgets/ColorComboBox.h"

#include "controls/widgets/NamedColor.h"
#include "platform/PlatformServices.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// OnSelChange recognises the custom entry by this text, not by its position, so another entry
// added with the same text would open the colour dialog too.
const QString kCustomEntry = QStringLiteral("Custom...");
constexpr COLORREF kCustomInitial = 0xFFFFFF;

class ColorEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
        CColorComboBox::DrawEntry(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                                  index.data(Qt::UserRole).toUInt(),
                                  option.state.testFlag(QStyle::State_Selected),
                                  option.state.testFlag(QStyle::State_HasFocus), enabled,
                                  option.palette);
    }

    // Takes the larger of the style's size and the entry's own need, because the style knows
    // nothing of the swatch's quarter.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        const QSize needed = CColorComboBox::EntrySizeFor(option.fontMetrics, index.data(Qt::DisplayRole).toString());
        return base.expandedTo(needed);
    }
};

}  // namespace

CColorComboBox::CColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColorEntryDelegate(this));
    FillColors();
    connect(this, &QComboBox::activated, this, &CColorComboBox::OnSelChange);
}

void CColorComboBox::FillColors()
{
    // Clearing, adding and selecting would each emit index changes; with the signals blocked, a
    // refill stays silent to listeners.
    const QSignalBlocker quiet(this);
    clear();
    for (const NamedColor& entry : kNamedColors)
        AddColor(QString::fromLatin1(entry.name), entry.color);
    AddColor(kCustomEntry, kCustomInitial);
    setCurrentIndex(0);
}

int CColorComboBox::AddColor(const QString& name, COLORREF color)
{
    const int before = count();
    addItem(name);
    // addItem adds nothing once the box holds its maximum count, so the count tells whether there
    // is a new entry to give a colour to.
    if (count() != before + 1)
        return -1;
    setItemData(before, QVariant::fromValue<uint>(color));
    return before;
}

COLORREF CColorComboBox::GetSelectedColor() const { return ColorAt(currentIndex()); }

COLORREF CColorComboBox::ColorAt(int index) const
{
    if (index < 0 || index >= count())
        return kNoColor;
    return itemData(index).toUInt();
}

void CColorComboBox::OnSelChange(int index)
{
    // The activated signal also comes when the current entry is picked again, so a custom colour
    // can be changed without leaving the entry. If the dialog yields no colour the entry keeps its
    // old one, and ColorChanged is emitted all the same. The mask keeps the low 24 bits, so a
    // stored custom colour can't equal kNoColor.
    if (itemText(index) == kCustomEntry) {
        if (const auto chosen = Platform::Get().ChooseColor(0, this))
            setItemData(index, QVariant::fromValue<uint>(*chosen & 0xFFFFFF));
    }
    emit ColorChanged();
}

// An entry 100 wide at x 0 has its swatch up to x 25 and its text from 27 to 97, which leaves 2
// pixels free on either side. DrawEntry sets the swatch's right edge by the same quarter, so the
// two must change together.
QRect CColorComboBox::TextRect(const QRect& entry)
{
    return QRect(entry.left() + entry.width() / 4 + 2, entry.top(), entry.width() - entry.width() / 4 - 4,
                 entry.height());
}

QSize CColorComboBox::EntrySizeFor(const QFontMetrics& metrics, const QString& text)
{
    // The text takes the three quarters beside the swatch, with 2 pixels on either side.
    const int textWidth = metrics.horizontalAdvance(text) + 4;
    // Reverses TextRect, rounding up. A text 50 wide gives textWidth 54 and an entry of (58 * 4 +
    // 2) / 3 + 1 = 79; TextRect then leaves 79 - 19 - 4 = 56 pixels, enough for the 54.
    return QSize(((textWidth + 4) * 4 + 2) / 3 + 1, metrics.height() + 4);
}

QSize CColorComboBox::WidestEntry() const
{
    QSize widest;
    for (int i = 0; i < count(); ++i)
        widest = widest.expandedTo(EntrySizeFor(fontMetrics(), itemText(i)));
    return widest;
}

QSize CColorComboBox::sizeHint() const
{
    // Room for the widest name beside its swatch, plus the box's own frame and arrow.
    const QSize base = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), base);
    const QRect edit = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QSize entry = WidestEntry();
    // The difference between the box and its edit field is what frame and arrow take. With a box
    // of 80, a field of 60 and an entry of 79, the width becomes 79 + 20 = 99.
    return base.expandedTo(QSize(entry.width() + base.width() - edit.width(), entry.height() + base.height() - edit.height()));
}

QSize CColorComboBox::minimumSizeHint() const { return sizeHint(); }

void CColorComboBox::showPopup()
{
    // The list's rows are as wide as the box only without a scroll bar beside them.
    QAbstractItemView* list = view();
    // The width is worked out at each opening, before the base class lays out the popup, so
    // entries added since the last time count as well.
    list->setMinimumWidth(WidestEntry().width() + list->verticalScrollBar()->sizeHint().width()
                          + 2 * list->frameWidth());
    QComboBox::showPopup();
}

void CColorComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style has none of its own to paint; DrawEntry fills
    // the edit field afterwards.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect edit = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    if (index < 0)
        return;
    const auto* items = qobject_cast<QStandardItemModel*>(model());
    // An entry disabled in the model looks disabled in the closed box too. With another kind of
    // model, or no item at the index, only the widget's own state counts.
    const bool enabled = isEnabled() && (!items || !items->item(index) || items->item(index)->isEnabled());
    DrawEntry(painter, edit, itemText(index), ColorAt(index), hasFocus(), hasFocus(), enabled,
              palette());
}

void CColorComboBox::DrawEntry(QPainter& painter, const QRect& rect, const QString& text,
                               COLORREF color, bool selected, bool focused, bool enabled,
                               const QPalette& palette)
{
    painter.save();
    const QColor windowText = palette.color(QPalette::Text);
    // Selected text is the inverse of the normal text colour, not the palette's highlighted text:
    // black becomes white, and 0x203040 becomes 0xDFCFBF.
    const QColor textColor = selected ? QColor(windowText.rgb() ^ 0xFFFFFF) : windowText;
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (focused) {
        QPen dotted(textColor, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    QRect swatch = rect.adjusted(2, 2, -2, -2);
    swatch.setRight(rect.left() + rect.width() / 4);
    // A disabled entry hides its real colour: swatch and text both take the palette's disabled
    // text colour.
    const QColor swatchColor = enabled ? ToQColor(color)
                                       : palette.color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(enabled ? textColor : swatchColor);
    // Centred in the height: the closed box's edit field is barely taller than a line.
    painter.drawText(TextRect(rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.fillRect(swatch, swatchColor);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.restore();
}
