#pragma once
// Redirects both settings stores to files of a temporary folder for one test.
#include <QString>
#include <QTemporaryDir>

class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    QString MachineFile() const { return m_dir.path() + QStringLiteral("/machine/Skedra.ini"); }
    QString UserFile() const { return m_dir.path() + QStringLiteral("/user/Skedra.ini"); }
    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
