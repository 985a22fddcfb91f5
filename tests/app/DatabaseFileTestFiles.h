#pragma once
// Small file helpers shared by the tests of the backup, restore and compaction code.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace DatabaseFileTest {

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Bytes that differ from block to block, from a fixed seed.
inline QByteArray Pattern(qsizetype size, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>(random.bounded(256));
    return data;
}

// Every name in a folder, hidden ones included: a left-over temporary file shows here.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Runs body in a child process whose files may not grow beyond limit bytes, as on a full
// disk (SIGXFSZ ignored, so a write past the limit fails with EFBIG). The child's answer
// comes back as its exit status: true when body returned true.
inline bool InChildWithFileLimit(rlim_t limit, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        const bool ok = ::setrlimit(RLIMIT_FSIZE, &bound) == 0 && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace DatabaseFileTest
