#pragma once
// Makes the statements run on the default connection while it lives one change: they all
// stay when Release is called, and none does when it ends otherwise (a refusal, an error,
// an exception). Nests inside an open transaction or another savepoint.
#include <QString>

class CDbSavepoint {
public:
    // Raises CDbError when the savepoint cannot be opened.
    explicit CDbSavepoint(const QString& name);
    ~CDbSavepoint();
    CDbSavepoint(const CDbSavepoint&) = delete;
    CDbSavepoint& operator=(const CDbSavepoint&) = delete;

    // Keeps what was written; raises CDbError when that fails (then nothing is kept).
    void Release();

private:
    QString m_name;
    bool m_open = false;
};
