/*
 * Copies a file through a uniquely named temporary file in the destination's folder and renames
 * that over the destination, so the name leads to the old file or to the whole new one. The order
 * is fixed: open the source, follow a destination link, check the destination, fill the temporary
 * file, set its mode, flush, close, rename, flush the folder. A failure up to the rename comes
 * back as a text, and an empty text means success. TryCopy adds a length limit and catches
 * exceptions; CopyDatabaseFile shows the text in a box.
 */
#include "app/DatabaseFileCopy.h"

#include "platform/PlatformServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kBlockSize = 5120;
constexpr int kMaxMessage = 1024;

// For "/a.mdb" and ENOENT this gives: Cannot open "/a.mdb": No such file or directory. The places
// are filled in one pass, so a path that itself holds "%3" is left as it is.
QString FileError(const char* action, const QString& path, int error)
{
    return QStringLiteral("%1 \"%2\": %3.")
        .arg(QLatin1String(action), path, QString::fromLocal8Bit(std::strerror(error)));
}

// Owns one descriptor and closes it on every way out of a scope; copying is deleted because two
// owners would close the same number twice.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return m_fd; }
    bool IsValid() const { return m_fd >= 0; }
    // Closes now and reports the result: a close can be the first to see a failed write.
    bool Close()
    {
        const int fd = m_fd;
        // Cleared before the close, so the destructor does not close the number a second time,
        // when it may already belong to another open file.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

ssize_t ReadBlock(int fd, char* buffer, size_t size)
{
    ssize_t got;
    // A read that a signal interrupted is tried again; otherwise 0 means the end of the file and a
    // negative result an error, with errno set.
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (put == 0) {
            // A write that takes nothing sets no errno, so one is given here for the caller's
            // message; without the return the loop might never end.
            errno = ENOSPC;
            return false;
        }
        // One write may take less than it was offered: when 4096 of 5120 bytes go, the next pass
        // writes the other 1024.
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// A destination that is a link is replaced where the link points, so the link stays.
QString ResolveLink(const QString& to)
{
    const QFileInfo info(to);
    if (!info.isSymLink())
        return to;
    // The canonical path is empty when the link's target does not exist; the path as given is used
    // then.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? to : target;
}

// The new file beside the destination, unique, created for this copy only.
struct NewFile {
    QByteArray path;
    int fd = -1;
};

QString CopyPrefix(const QFileInfo& destination)
{
    return QStringLiteral(".") + destination.fileName() + QStringLiteral(".copy-");
}

// A copy that was killed part-way leaves its new file behind, as large as the database:
// such leftovers of this destination's own naming go before the next copy; nothing else does.
void RemoveLeftovers(const QFileInfo& destination)
{
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QString prefix = CopyPrefix(destination);
    const QDir folder = destination.absoluteDir();
    const QStringList names = folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // The name filter ignores case and reads wildcards in the file's own name, so each match
        // is checked again: for Skedra.mdb, ".Skedra.mdb.copy-a1B2c3" goes, while
        // ".Skedra.mdb.copy-old" stays.
        if (!name.startsWith(prefix) || !suffix.match(name.mid(prefix.size())).hasMatch())
            continue;
        const QFileInfo leftover(folder.filePath(name));
        if (!leftover.isSymLink() && leftover.isFile())
            ::unlink(QFile::encodeName(leftover.absoluteFilePath()).constData());
    }
}

NewFile CreateBeside(const QString& destination)
{
    const QFileInfo info(destination);
    RemoveLeftovers(info);
    NewFile file;
    // The same folder keeps both names on one file system, which the rename needs; mkostemp then
    // writes the name it made over the six X's in path.
    file.path = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + CopyPrefix(info) + QStringLiteral("XXXXXX"));
    file.fd = ::mkostemp(file.path.data(), O_CLOEXEC);
    return file;
}

// Copies every block; on failure errno tells why and *readFailed which side failed.
bool CopyBlocks(int from, int to, bool* readFailed)
{
    char buffer[kBlockSize];
    for (;;) {
        const ssize_t got = ReadBlock(from, buffer, sizeof buffer);
        if (got < 0) {
            *readFailed = true;
            return false;
        }
        if (got == 0)
            return true;
        if (!WriteAll(to, buffer, static_cast<size_t>(got))) {
            *readFailed = false;
            return false;
        }
    }
}

// A failure here is not reported, since the new file already stands under its final name.
void SyncFolderOf(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);   // the rename is durable once its folder is
        ::close(fd);
    }
}

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Empty when the destination may be replaced; *mode receives the mode the copy gets.
QString CheckDestination(const QString& from, const struct stat& source, const QString& destination,
                         mode_t* mode)
{
    struct stat existing {};
    if (::stat(QFile::encodeName(destination).constData(), &existing) != 0) {
        // A missing destination is no error: the copy takes the source's mode, with read and write
        // added for the owner, so a 0444 source gives a 0644 copy.
        if (errno != ENOENT)
            return FileError("Cannot create", destination, errno);
        *mode = (source.st_mode & 07777) | S_IRUSR | S_IWUSR;
        return {};
    }
    if (SameInode(existing, source))
        return QStringLiteral("\"%1\" and \"%2\" are the same file: a file cannot be copied onto itself.")
            .arg(from, destination);
    if (S_ISDIR(existing.st_mode))
        return FileError("Cannot create", destination, EISDIR);
    // A read-only file is never replaced, whoever runs the program (root included).
    if (!(existing.st_mode & S_IWUSR))
        return FileError("Cannot create", destination, EACCES);
    *mode = (existing.st_mode & 07777) | S_IRUSR | S_IWUSR;
    return {};
}

}  // namespace

QString CDatabaseFileCopy::Copy(const QString& from, const QString& to)
{
    FileHandle source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    if (!source.IsValid())
        return FileError("Cannot open", from, errno);
    struct stat sourceInfo {};
    if (::fstat(source.Get(), &sourceInfo) != 0)
        return FileError("Cannot open", from, errno);
    // Opening a folder for reading succeeds, so it is refused here and not at the first read.
    if (S_ISDIR(sourceInfo.st_mode))
        return FileError("Cannot open", from, EISDIR);

    const QString destination = ResolveLink(to);
    mode_t mode = 0;
    const QString refused = CheckDestination(from, sourceInfo, destination, &mode);
    if (!refused.isEmpty())
        return refused;

    NewFile copy = CreateBeside(destination);
    if (copy.fd < 0)
        return FileError("Cannot create", destination, errno);
    // Takes over the descriptor; copy.path is still needed for the rename, or for the unlink on
    // failure.
    FileHandle target(copy.fd);
    // The text is made (from errno) before the unfinished copy is removed.
    const auto fail = [&](const QString& text) {
        ::unlink(copy.path.constData());
        return text;
    };

    bool readFailed = false;
    if (!CopyBlocks(source.Get(), target.Get(), &readFailed))
        return fail(readFailed ? FileError("Cannot read", from, errno) : FileError("Cannot write", destination, errno));
    // The temporary file starts out readable by its owner only, so it gets its final mode here.
    // The flush comes before the rename so that the name does not move to contents that are not
    // yet on the disk.
    if (::fchmod(target.Get(), mode) != 0 || ::fsync(target.Get()) != 0)
        return fail(FileError("Cannot write", destination, errno));
    if (!target.Close())
        return fail(FileError("Cannot write", destination, errno));
    // A process that has the old destination open goes on using the old contents.
    if (::rename(copy.path.constData(), QFile::encodeName(destination).constData()) != 0)
        return fail(FileError("Cannot create", destination, errno));
    SyncFolderOf(copy.path);
    return {};
}

bool CDatabaseFileCopy::IsSameFile(const QString& a, const QString& b)
{
    // A path that cannot be looked up makes the answer false, not an error.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && SameInode(first, second);
}

QString CDatabaseFileCopy::TryCopy(const QString& from, const QString& to)
{
    try {
        return Copy(from, to).left(kMaxMessage);
    } catch (...) {
        // An empty text would read as success, so an exception needs a text too.
        return QStringLiteral("Some Error Had Occoured While Copying");
    }
}

bool CDatabaseFileCopy::CopyDatabaseFile(const QString& from, const QString& to, QObject* owner)
{
    const QString error = TryCopy(from, to);
    if (error.isEmpty())
        return true;
    Platform::Message(error, Platform::Icon::None, Platform::Buttons::Ok, owner);
    return false;
}
