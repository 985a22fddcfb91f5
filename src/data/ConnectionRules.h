#pragma once
// Rules every connection to a database file keeps, installed as it opens:
// - NOCASE compares names without regard to case in every alphabet ("Émile" = "émile"), not
//   only A-Z; the schema's name columns and every look-up by name use it.
// - A value beyond the range of a SMALLINT (16-bit) column is refused with an error instead of
//   being stored and read back wrapped. The guards are temporary triggers: they live with the
//   connection and never change the file.
struct sqlite3;

namespace ConnectionRules {

// Raises CDbError when a rule cannot be installed.
void Install(sqlite3* db);

// The comparison NOCASE uses: <0, 0 or >0, as the two UTF-8 texts compare case-folded.
int CompareFolded(int length1, const void* text1, int length2, const void* text2);

}  // namespace ConnectionRules
