#pragma once
// Searching and sorting list entries as the program's sorted lists do: without regard to
// case, by prefix for searches.
#include <QString>

class QComboBox;
class QListWidget;

namespace ListSearch {

// Row at which a sorted list takes this text (after entries that compare equal).
int SortedRow(const QListWidget& list, const QString& text);
// Inserts the text in its sorted place and returns its row; the selection is untouched.
int InsertSorted(QListWidget& list, const QString& text);
// The same for the entries of a sorted drop-down list.
int InsertSorted(QComboBox& combo, const QString& text);
// First row after startAfter whose text begins with prefix, case ignored, going on from
// the top when the end is reached; -1 searches from the top. -1 when nothing matches.
int FindPrefix(const QListWidget& list, int startAfter, const QString& prefix);
// Selects the row found by FindPrefix; FALSE (selection untouched) when none matches.
bool SelectPrefix(QListWidget& list, int startAfter, const QString& prefix);
// The text of the selected entry; empty when none is selected.
QString SelectedText(const QListWidget& list);
int SelectedRow(const QListWidget& list);

}  // namespace ListSearch
