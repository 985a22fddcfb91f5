/*
 * Uses a tree widget as a flat table whose rows and columns are addressed by number. Rows are
 * top-level items, and callers get -1, false, 0 or an empty string for a row that does not exist.
 * In full-row mode drawRow paints the whole line itself, with a highlight that can reach past the
 * last column, so the focus, selection and current-row handlers invalidate whole rows to keep it
 * right. Key and mouse presses are passed to the base class first and then announced with
 * ListNotify. Label edits leave through the delegate as a signal.
 */
#include "controls/widgets/ListCtrlEx.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Label edits are handed to the list to report; the item itself is never written.
class ListLabelDelegate : public QStyledItemDelegate {
public:
    explicit ListLabelDelegate(CListCtrlEx* list) : QStyledItemDelegate(list), m_list(list) {}

    // Called when the editor commits. The new text goes out as LabelEditEnded, and the row keeps
    // its old text unless a listener calls SetItemText.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_list->OnLabelEdited(index.row(), line->text());
    }

private:
    CListCtrlEx* m_list;
};

namespace {
// The editable flag is needed for EditLabel, although the edit triggers are switched off.
constexpr Qt::ItemFlags kItemFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}  // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent)
    : QTreeWidget(parent),
      m_crText(FromQColor(QApplication::palette().color(QPalette::Text))),
      m_crTextBk(FromQColor(QApplication::palette().color(QPalette::Base))),
      m_crBk(FromQColor(QApplication::palette().color(QPalette::Base)))
{
    // A tree widget starts with one column; the table starts with none, so that InsertColumn
    // creates each of them.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view then measures one row and assumes its height for the rest, so all rows must be
    // equally high.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Neither a double click nor a key opens the editor by itself; EditLabel opens it explicitly.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new ListLabelDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit ItemDoubleClicked(indexOfTopLevelItem(item)); });
}

int CListCtrlEx::InsertColumn(int column, const QString& heading, Qt::Alignment align, int width)
{
    // An out-of-range position is moved to the nearest end: with three columns, 99 becomes 3 and
    // -1 becomes 0. The return value is the position really used.
    const int at = std::clamp(column, 0, columnCount());
    if (columnCount() == 0)
        setColumnCount(1);
    else
        model()->insertColumn(at);
    QTreeWidgetItem* head = headerItem();
    head->setText(at, heading);
    // drawRow reads this alignment back from the heading, so it governs the cells as well as the
    // title.
    head->setTextAlignment(at, align | Qt::AlignVCenter);
    // A negative width leaves the header's default size in place.
    if (width >= 0)
        header()->resizeSection(at, width);
    return at;
}

void CListCtrlEx::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        header()->resizeSection(column, width);
}

int CListCtrlEx::GetColumnWidth(int column) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    return header()->sectionSize(column);
}

int CListCtrlEx::GetColumnWidthByOrder(int order) const
{
    if (order < 0 || order >= header()->count())
        return 0;
    // The user can drag columns about, so a place on screen has to be translated into the column's
    // own number first.
    return header()->sectionSize(header()->logicalIndex(order));
}

int CListCtrlEx::InsertItem(int index, const QString& text)
{
    // As for columns, the index is clamped: -1 inserts at the front, and anything past the end
    // appends. Callers should go on with the returned row.
    const int at = std::clamp(index, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem();
    item->setFlags(kItemFlags);
    item->setText(0, text);
    // The tree takes ownership of the item from here on.
    insertTopLevelItem(at, item);
    return at;
}

bool CListCtrlEx::SetItemText(int item, int column, const QString& text)
{
    QTreeWidgetItem* row = topLevelItem(item);
    if (!row || column < 0 || column >= columnCount())
        return false;
    row->setText(column, text);
    return true;
}

QString CListCtrlEx::GetItemText(int item, int column) const
{
    const QTreeWidgetItem* row = topLevelItem(item);
    return row ? row->text(column) : QString();
}

bool CListCtrlEx::SetItemData(int item, qint64 data)
{
    QTreeWidgetItem* row = topLevelItem(item);
    if (!row)
        return false;
    // The number sits under the user role of column 0, apart from the text. GetItemData returns 0
    // for a missing row as well as for a row without data.
    row->setData(0, Qt::UserRole, data);
    return true;
}

qint64 CListCtrlEx::GetItemData(int item) const
{
    const QTreeWidgetItem* row = topLevelItem(item);
    return row ? row->data(0, Qt::UserRole).toLongLong() : 0;
}

int CListCtrlEx::GetItemCount() const { return topLevelItemCount(); }

bool CListCtrlEx::DeleteItem(int item)
{
    // Taking the item out hands its ownership to this method, which therefore deletes it. An index
    // outside the list takes nothing and yields false.
    QTreeWidgetItem* row = takeTopLevelItem(item);
    delete row;
    return row != nullptr;
}

void CListCtrlEx::DeleteAllItems() { clear(); }

int CListCtrlEx::GetFirstSelectedItem() const
{
    // The rows are collected from top to bottom, so the first one is the topmost selected row, not
    // the one selected first.
    const QList<int> rows = GetSelectedItems();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> CListCtrlEx::GetSelectedItems() const
{
    QList<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            rows << i;
    return rows;
}

void CListCtrlEx::SetItemSelected(int item, bool selected)
{
    if (QTreeWidgetItem* row = topLevelItem(item))
        row->setSelected(selected);
}

bool CListCtrlEx::IsItemSelected(int item) const
{
    const QTreeWidgetItem* row = topLevelItem(item);
    return row && row->isSelected();
}

int CListCtrlEx::GetFocusedItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CListCtrlEx::SetFocusedItem(int item)
{
    // NoUpdate moves the focus alone and leaves the selection as it is.
    if (QTreeWidgetItem* row = topLevelItem(item))
        selectionModel()->setCurrentIndex(indexFromItem(row), QItemSelectionModel::NoUpdate);
}

void CListCtrlEx::SetSingleSelection(bool single)
{
    setSelectionMode(single ? QAbstractItemView::SingleSelection
                            : QAbstractItemView::ExtendedSelection);
}

void CListCtrlEx::SetShowSelectionAlways(bool always)
{
    m_bShowSelAlways = always;
    viewport()->update();
}

void CListCtrlEx::EnsureVisible(int item)
{
    if (QTreeWidgetItem* row = topLevelItem(item))
        scrollToItem(row);
}

bool CListCtrlEx::SetFullRowSelection(bool fullRow)
{
    if (m_bFullRow == fullRow)
        return false;
    m_bFullRow = fullRow;
    viewport()->update();
    return true;
}

void CListCtrlEx::SetExtendToEdge(bool extend)
{
    m_bExtendToEdge = extend;
    viewport()->update();
}

void CListCtrlEx::SetTextColor(COLORREF color)
{
    // The member serves drawRow in full-row mode, the palette the standard drawing.
    m_crText = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, ToQColor(color));
    setPalette(pal);
}

void CListCtrlEx::SetTextBkColor(COLORREF color)
{
    // The palette is left alone: this colour fills unhighlighted rows in full-row mode, while
    // SetBkColor sets the view's base colour.
    m_crTextBk = color;
    viewport()->update();
}

void CListCtrlEx::SetBkColor(COLORREF color)
{
    m_crBk = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(color));
    setPalette(pal);
}

bool CListCtrlEx::HitTestSubItem(const QPoint& point, int& item, int& column) const
{
    item = -1;
    column = -1;
    // The row is found at the first column, so a point right of the columns still finds it.
    const int firstX = std::max(0, header()->sectionViewportPosition(header()->logicalIndex(0)));
    if (QTreeWidgetItem* row = itemAt(QPoint(firstX, point.y())))
        item = indexOfTopLevelItem(row);
    // Adding the scroll offset gives a position in the whole header, from which the widths are
    // taken off in screen order. With columns 100 and 50 wide and x at 120, 20 remains after the
    // first and -30 after the second, so the second is hit. At 150 or beyond no column is.
    int x = point.x() + header()->offset();
    for (int order = 0; order < header()->count(); ++order) {
        const int logical = header()->logicalIndex(order);
        if (header()->isSectionHidden(logical))
            continue;
        x -= header()->sectionSize(logical);
        if (x < 0) {
            column = logical;
            break;
        }
    }
    // On false, one of the two outputs may still be valid, for example the row of a point to the
    // right of the columns.
    return item >= 0 && column >= 0;
}

void CListCtrlEx::EditLabel(int item)
{
    if (QTreeWidgetItem* row = topLevelItem(item))
        editItem(row, 0);
}

void CListCtrlEx::RedrawFocusedItem()
{
    // With no focused row the index is -1, which InvalidateRow ignores.
    InvalidateRow(GetFocusedItem());
    // Without the always flag the selected rows lose or gain their highlight with the focus, so
    // they need repainting too.
    if (!m_bShowSelAlways)
        for (int row : GetSelectedItems())
            InvalidateRow(row);
    viewport()->update();
}

void CListCtrlEx::SendListNotify() { emit ListNotify(kListNotifyCode); }

QRect CListCtrlEx::HighlightRect(int item) const
{
    const QTreeWidgetItem* row = topLevelItem(item);
    if (!row || columnCount() == 0)
        return {};
    const QRect label = visualItemRect(row);
    // The position is relative to the viewport and becomes negative when the list is scrolled
    // sideways, so the highlight moves with the columns.
    const int left = header()->sectionViewportPosition(header()->logicalIndex(0));
    int right = ColumnsRight();
    // The edge only ever extends the highlight. In a viewport 300 wide, columns ending at 149 are
    // extended to 299, while columns ending at 349 keep their end.
    if (m_bExtendToEdge && right < viewport()->width() - 1)
        right = viewport()->width() - 1;
    return QRect(QPoint(left, label.top()), QPoint(right, label.bottom()));
}

bool CListCtrlEx::IsRowHighlighted(int item) const
{
    return IsItemSelected(item) && (hasFocus() || m_bShowSelAlways);
}

void CListCtrlEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    // In full-row mode the base class is not called, so everything a row shows, its focus
    // rectangle included, has to be painted below.
    if (!m_bFullRow) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    painter->save();
    const int item = index.row();
    const QRect highlight = HighlightRect(item);
    const bool highlighted = IsRowHighlighted(item);
    const QPalette& pal = palette();
    painter->fillRect(highlight, highlighted ? pal.color(QPalette::Highlight) : ToQColor(m_crTextBk));
    painter->setPen(highlighted ? pal.color(QPalette::HighlightedText) : ToQColor(m_crText));
    painter->setFont(font());
    const int inset = TextInset();
    const QTreeWidgetItem* row = topLevelItem(item);
    // Cells are visited in screen order, because the first one on screen, whichever column it is,
    // gets special treatment.
    for (int order = 0; order < header()->count(); ++order) {
        const int logical = header()->logicalIndex(order);
        if (header()->isSectionHidden(logical))
            continue;
        const QRect cell(header()->sectionViewportPosition(logical), highlight.top(),
                         header()->sectionSize(logical), highlight.height());
        const auto align = Qt::Alignment(headerItem()->textAlignment(logical));
        // The leftmost cell is aligned left whatever its heading says, with a smaller inset. With
        // a space 4 pixels wide the inset is 8, so its text starts 3 pixels in and the others' 8.
        if (order == 0)
            DrawCellText(*painter, cell, row->text(logical), Qt::AlignLeft, inset / 2 - 1, inset);
        else
            DrawCellText(*painter, cell, row->text(logical), align, inset, inset);
    }
    // The focus rectangle follows the current row, which need not be selected.
    if (hasFocus() && currentIndex().row() == item && currentIndex().isValid()) {
        QPen dotted(highlighted ? pal.color(QPalette::HighlightedText) : ToQColor(m_crText), 1,
                    Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(highlight.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void CListCtrlEx::DrawCellText(QPainter& painter, const QRect& cell, const QString& text,
                               Qt::Alignment align, int insetLeft, int insetRight) const
{
    const QRect box = cell.adjusted(insetLeft, 0, -insetRight, 0);
    // In a column narrower than its insets nothing is left for text: 15 pixels less 8 on each side
    // gives -1.
    if (box.width() <= 0 || text.isEmpty())
        return;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align & Qt::AlignRight)
        horizontal = Qt::AlignRight;
    else if (align & Qt::AlignHCenter)
        horizontal = Qt::AlignHCenter;
    const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

int CListCtrlEx::TextInset() const { return 2 * fontMetrics().horizontalAdvance(QLatin1Char(' ')); }

int CListCtrlEx::ColumnsRight() const
{
    // The maximum is taken over all visible columns, since the last column by number need not be
    // the rightmost. The result is the last pixel inside, so one column 100 wide at 0 gives 99;
    // with no visible column it stays -1.
    int right = -1;
    for (int logical = 0; logical < header()->count(); ++logical)
        if (!header()->isSectionHidden(logical))
            right = std::max(right, header()->sectionViewportPosition(logical)
                                        + header()->sectionSize(logical) - 1);
    return right;
}

void CListCtrlEx::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    OnSetFocus();
    if (m_bFullRow)
        RedrawFocusedItem();
}

void CListCtrlEx::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    // The label editor is a child: the row stays as it is while it edits.
    QWidget* next = QApplication::focusWidget();
    // When the focus goes to no widget of the program, next is null and the row is repainted.
    if (next && isAncestorOf(next))
        return;
    if (m_bFullRow)
        RedrawFocusedItem();
}

// Makes sure that a list with rows has a current, selected row when it gets the focus: the topmost
// selected one, or row 0 if none is selected. The Select flag adds to the selection without
// clearing it, so several selected rows stay selected.
void CListCtrlEx::OnSetFocus()
{
    if (topLevelItemCount() == 0)
        return;
    int item = GetFirstSelectedItem();
    if (item < 0)
        item = 0;
    const QModelIndex index = indexFromItem(topLevelItem(item));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CListCtrlEx::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the current row and the selection first, so listeners of ListNotify see
    // the new state.
    QTreeWidget::keyPressEvent(event);
    SendListNotify();
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    // Alt with a left click on a cell edits the row's label, whichever column was hit. Presses
    // with Alt skip the base class and ListNotify; those that hit no cell or use another button
    // are merely accepted.
    if (!(event->modifiers() & Qt::AltModifier)) {
        QTreeWidget::mousePressEvent(event);
        SendListNotify();
        return;
    }
    int item = -1;
    int column = -1;
    if (event->button() == Qt::LeftButton
        && HitTestSubItem(event->position().toPoint(), item, column)) {
        setFocus(Qt::MouseFocusReason);
        // Queued, so that the editor opens after this press has been handled. The row number is
        // looked up again then, and EditLabel does nothing if it has gone past the end.
        QMetaObject::invokeMethod(this, [this, item] { EditLabel(item); }, Qt::QueuedConnection);
    }
    event->accept();
}

void CListCtrlEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    // The highlight reaches beyond the cells, which the view alone would not repaint.
    for (const QModelIndex& index : selected.indexes())
        InvalidateRow(index.row());
    for (const QModelIndex& index : deselected.indexes())
        InvalidateRow(index.row());
}

void CListCtrlEx::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    // An invalid index has row -1, so the first or last change of the current row needs no special
    // case here.
    InvalidateRow(current.row());
    InvalidateRow(previous.row());
}

void CListCtrlEx::OnLabelEdited(int item, const QString& text) { emit LabelEditEnded(item, text); }

void CListCtrlEx::InvalidateRow(int item)
{
    if (item < 0 || item >= topLevelItemCount())
        return;
    const QRect row = visualItemRect(topLevelItem(item));
    // The strip takes the full viewport width, because visualItemRect covers the item's cells and
    // the highlight can go beyond them.
    viewport()->update(QRect(0, row.top(), viewport()->width(), row.height()));
}
