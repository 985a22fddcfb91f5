#pragma once
// Small file helpers shared by the tests of the backup, restore and compaction code.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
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

// Backup folders, made inside scratch, whose Skedra.mdb is the database file itself however
// it is spelled or linked: the database's own folder with "/", "//" and "../", a symlinked
// folder, a symlink and a hard link named Skedra.mdb. The database must be named Skedra.mdb.
struct SpelledFolder {
    const char* how;
    QString folder;
};
inline QList<SpelledFolder> FoldersHoldingTheDatabase(const QString& database, const QString& scratch)
{
    const QString own = QFileInfo(database).absolutePath();
    const QString name = QFileInfo(own).fileName();
    QDir(scratch).mkpath(QStringLiteral("symlink"));
    QDir(scratch).mkpath(QStringLiteral("hardlink"));
    QFile::link(own, scratch + QStringLiteral("/folder-link"));
    QFile::link(database, scratch + QStringLiteral("/symlink/Skedra.mdb"));
    ::link(QFile::encodeName(database).constData(), QFile::encodeName(scratch + QStringLiteral("/hardlink/Skedra.mdb")).constData());
    return {{"own folder", own},
            {"trailing slash", own + QStringLiteral("/")},
            {"doubled slash", own + QStringLiteral("//")},
            {"dot-dot", own + QStringLiteral("/../") + name},
            {"symlinked folder", scratch + QStringLiteral("/folder-link")},
            {"symlink to the file", scratch + QStringLiteral("/symlink")},
            {"hard link", scratch + QStringLiteral("/hardlink")}};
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

// Runs body in a child process as the user "nobody", who owns none of the test's files: an
// ordinary user running the program on a database somebody else made. Nothing when the
// test cannot change its user (it does not run as root). The child's answer comes back as
// its exit status: true when body returned true.
inline std::optional<bool> InChildAsAnotherUser(const std::function<bool()>& body)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::getuid() == uid
            && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sets the mode of a file or folder; false when that fails.
inline bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Lets every user reach and read the files of the folders (temporary folders are private).
inline bool OpenToAll(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder))
            return false;
        for (QDir dir(folder); dir.path() != QDir::tempPath() && !dir.isRoot(); dir.cdUp())
            if (!SetMode(dir.path(), 0755))
                return false;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (!SetMode(QDir(folder).filePath(name), 0644))
                return false;
    }
    return true;
}

// Whether another user can pass through every folder above this one (a temporary folder
// below a private home, say, cannot be reached).
inline bool ReachableByOthers(const QString& folder)
{
    for (QDir dir(QDir(folder).absolutePath()); dir.cdUp();) {
        struct stat info {};
        if (::stat(QFile::encodeName(dir.path()).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
        if (dir.isRoot())
            break;
    }
    return true;
}

}  // namespace DatabaseFileTest
