#pragma once
// Builds a database file from a schema script: the delivered database and test fixtures.
#include <QString>

namespace SchemaBuilder {
// Creates a new file at 'path' (which must not exist) from the script, keyed with
// 'key' when it is not empty. Returns an empty text on success, else the error.
QString Create(const QString& scriptPath, const QString& path, const QString& key = {});
}
