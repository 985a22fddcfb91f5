#pragma once
// A report-view list whose selected row is highlighted across every column and on to the
// right edge, whose selection stays visible without the focus, and which selects its first
// row when it gains the focus with nothing selected. Key presses and clicks are told to the
// owner (ListNotify); Alt + click starts editing an item's label, and the edit is only
// reported (LabelEditEnded): the item keeps its text unless the owner changes it.
#include "platform/ColorRef.h"

#include <QTreeWidget>

class ListLabelDelegate;

class CListCtrlEx : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kListNotifyCode = 0x1000;

    explicit CListCtrlEx(QWidget* parent = nullptr);

    // Columns.
    int InsertColumn(int column, const QString& heading, Qt::Alignment align = Qt::AlignLeft,
                     int width = -1);
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // The width of the column shown at this place from the left; 0 when there is none.
    int GetColumnWidthByOrder(int order) const;

    // Items, by index from 0.
    int InsertItem(int index, const QString& text);
    bool SetItemText(int item, int column, const QString& text);
    QString GetItemText(int item, int column) const;
    bool SetItemData(int item, qint64 data);
    qint64 GetItemData(int item) const;
    int GetItemCount() const;
    bool DeleteItem(int item);
    void DeleteAllItems();

    // Selection and focus.
    int GetFirstSelectedItem() const;   // -1 when none
    QList<int> GetSelectedItems() const;
    void SetItemSelected(int item, bool selected);
    bool IsItemSelected(int item) const;
    int GetFocusedItem() const;         // -1 when none
    void SetFocusedItem(int item);
    void SetSingleSelection(bool single);
    void SetShowSelectionAlways(bool always);
    bool GetShowSelectionAlways() const { return m_bShowSelAlways; }
    void EnsureVisible(int item);

    // Full-row drawing; true when the setting changed.
    bool SetFullRowSelection(bool fullRow);
    bool GetFullRowSelection() const { return m_bFullRow; }
    void SetExtendToEdge(bool extend);

    void SetTextColor(COLORREF color);
    void SetTextBkColor(COLORREF color);
    void SetBkColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetTextBkColor() const { return m_crTextBk; }
    COLORREF GetBkColor() const { return m_crBk; }

    // The item and column under a point of the viewport; true when both exist.
    bool HitTestSubItem(const QPoint& point, int& item, int& column) const;
    // Starts editing the label (first column) of an item.
    void EditLabel(int item);
    void RedrawFocusedItem();
    void SendListNotify();

    // The rectangle a row's highlight covers (viewport coordinates).
    QRect HighlightRect(int item) const;
    bool IsRowHighlighted(int item) const;

signals:
    void ListNotify(int code);
    void ItemDoubleClicked(int item);
    void LabelEditEnded(int item, const QString& text);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                         const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class ListLabelDelegate;

    void OnSetFocus();
    void OnLabelEdited(int item, const QString& text);
    void InvalidateRow(int item);
    void DrawCellText(QPainter& painter, const QRect& cell, const QString& text,
                      Qt::Alignment align, int insetLeft, int insetRight) const;
    int TextInset() const;
    int ColumnsRight() const;

    bool m_bFullRow = true;
    bool m_bExtendToEdge = true;
    bool m_bShowSelAlways = true;
    COLORREF m_crText;
    COLORREF m_crTextBk;
    COLORREF m_crBk;
};
