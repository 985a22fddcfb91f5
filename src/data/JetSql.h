#pragma once
// The few Jet (Access) statement forms that the program writes and SQLite refuses,
// rewritten to their SQLite equivalents; every other text passes unchanged.
#include <QString>

namespace JetSql {
// "DELETE t.* FROM t ..."  ->  "DELETE FROM t ..."
// "UPDATE t SET t.c = ... WHERE t.k = ..."  ->  "UPDATE t SET c = ... WHERE k = ..."
QString Translate(const QString& statement);
}
