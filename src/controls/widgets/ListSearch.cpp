/*
 * Keeps list boxes and drop-down lists in case-blind order and finds entries by prefix. Insertion
 * scans from the top and relies on the entries being in that order already. Prefix selection goes
 * through FindPrefix, and SelectedText through SelectedRow, with -1 as the sign for no row.
 */
#include "controls/widgets/ListSearch.h"

#include <QComboBox>
#include <QListWidget>

namespace ListSearch {

int SortedRow(const QListWidget& list, const QString& text)
{
    int row = 0;
    // Using <= passes over equal entries, so "abc" added to "ABC", "abd" goes to row 1.
    while (row < list.count() && QString::compare(list.item(row)->text(), text, Qt::CaseInsensitive) <= 0)
        ++row;
    return row;
}

int InsertSorted(QListWidget& list, const QString& text)
{
    const int row = SortedRow(list, text);
    list.insertItem(row, text);
    return row;
}

int InsertSorted(QComboBox& combo, const QString& text)
{
    int row = 0;
    while (row < combo.count() && QString::compare(combo.itemText(row), text, Qt::CaseInsensitive) <= 0)
        ++row;
    combo.insertItem(row, text);
    return row;
}

int FindPrefix(const QListWidget& list, int startAfter, const QString& prefix)
{
    const int count = list.count();
    if (count == 0)
        return -1;
    // With 5 rows and startAfter 3 the order is 4, 0, 1, 2, 3: the starting row comes last, so a
    // sole match is found again.
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int row = (first + step) % count;
        if (list.item(row)->text().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

bool SelectPrefix(QListWidget& list, int startAfter, const QString& prefix)
{
    const int row = FindPrefix(list, startAfter, prefix);
    if (row < 0)
        return false;
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    return true;
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

QString SelectedText(const QListWidget& list)
{
    const int row = SelectedRow(list);
    return row < 0 ? QString() : list.item(row)->text();
}

}  // namespace ListSearch
