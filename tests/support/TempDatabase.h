#pragma once
// A fresh database built from the delivered schema in a temporary folder, and the
// helpers tests use to look inside it.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class CAdoConnection;

class TempDatabase {
public:
    explicit TempDatabase(const QString& key = {});
    const QString& Path() const { return m_path; }
    QString Folder() const { return m_dir.path(); }
    QString ConnectionString() const;

    // Runs a statement on a connection of its own (not the application's).
    void Exec(const QString& sql) const;
    // The first column of the first row, or an invalid value.
    QVariant Scalar(const QString& sql) const;
    int Count(const QString& tableAndCondition) const;   // "QX_TT_SLOT_TB where ..."

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_key;
};
