#pragma once
// The indexes of the delivered schema (res/schema.sql), which a file made before one of them
// gets as it is opened. They are on ID and title columns only, never on a NOCASE name: a
// tool without the program's own NOCASE would take such an index for damaged. An index
// changes no table, column or row.
#include <QList>

struct sqlite3;

namespace SchemaIndexes {

struct Index {
    const char* name;
    const char* table;
    const char* columns;   // "ClassID, StartTime, DOW"
};

const QList<Index>& All();

// Creates the missing indexes, all in one transaction. A file that cannot take them (opened
// read-only, busy with another program's write, no room for its journal) is left as it is:
// it opens all the same, only slower to search.
void Ensure(sqlite3* db);

}  // namespace SchemaIndexes
