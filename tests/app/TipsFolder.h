#pragma once
// A program folder of its own for one test: a "Tips" folder with the tips file, made the
// current folder while the test runs.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TipsFolder {
public:
    TipsFolder() : m_previous(QDir::currentPath())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Tips"));
        QDir::setCurrent(m_dir.path());
    }
    ~TipsFolder() { QDir::setCurrent(m_previous); }

    QString Path() const { return m_dir.path() + QStringLiteral("/Tips/tips.txt"); }

    // Writes the file and gives it this time as its last write, so each test sets its own stamp.
    void Write(const QByteArray& text, const QDateTime& time = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)))
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        SetTime(time);
    }
    void SetTime(const QDateTime& time)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
