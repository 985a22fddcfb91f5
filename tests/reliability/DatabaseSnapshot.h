#pragma once
// Every row of every table of a database file, read on a connection of its own, so that a
// test can tell exactly what an operation changed.
#include <QMap>
#include <QString>
#include <QStringList>

namespace reliability_test {

// Table name -> its rows in rowid order, each row its columns joined by a unit separator.
using DatabaseRows = QMap<QString, QStringList>;

DatabaseRows ReadAllRows(const QString& path);

// The result of PRAGMA integrity_check, its rows joined by newlines ("ok" for a sound file).
QString IntegrityCheck(const QString& path);

// The tables whose rows differ between the two snapshots.
QStringList ChangedTables(const DatabaseRows& before, const DatabaseRows& after);

}  // namespace reliability_test
