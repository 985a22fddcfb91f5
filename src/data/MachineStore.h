#pragma once
// The machine-wide store of the database location: "DBPath" and "ConStrg". Reading never
// asks for write access, so a normal user can start a program whose store is filled.
#include <QString>
#include <optional>

namespace MachineStore {
// The value, or nothing when the store or the value cannot be read.
std::optional<QString> Read(const QString& name);
// FALSE when the store cannot be created or written.
bool Write(const QString& name, const QString& value);
}
