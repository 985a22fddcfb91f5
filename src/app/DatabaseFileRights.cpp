/*
 * Asks the system about the file first and its folder second, and turns the first refusal into one
 * text that carries the system's own reason.
 */
#include "app/DatabaseFileRights.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The reason the real user may not write the path; empty when it may.
QString AccessProblem(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    // errno is read straight after the failed call, before another call can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString CDatabaseFileRights::WriteProblem(const QString& path)
{
    const QFileInfo file(path);
    QString reason = AccessProblem(file.absoluteFilePath());
    // The folder is asked about only when the file passed, so a reason found for the file is not
    // overwritten.
    if (reason.isEmpty())
        reason = AccessProblem(file.absolutePath());
    if (reason.isEmpty())
        return {};
    return QStringLiteral("The database file \"%1\" cannot be changed by the user who runs the program (%2).\n"
                          "Ask for the right to write the file and its folder.")
        .arg(QDir::toNativeSeparators(file.absoluteFilePath()), reason);
}
