/*
 * Copies the help pages built into the program to a folder on disk the first time an address is
 * asked for, then answers with the file URL of the index page.
 */
#include "mainframe/HelpFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

QString CHelpFiles::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
}

bool CHelpFiles::Extract(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QDirIterator pages(QStringLiteral(":/help"), QDir::Files);
    bool any = false;
    while (pages.hasNext()) {
        const QString source = pages.next();
        QFile in(source);
        QSaveFile out(folder + QLatin1Char('/') + pages.fileName());
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        out.write(in.readAll());
        // Write errors surface here: after one, commit() fails and leaves an earlier copy of the
        // page untouched.
        if (!out.commit())
            return false;
        any = true;
    }
    return any;
}

QString CHelpFiles::IndexUrl()
{
    static bool extracted = false;
    const QString folder = DefaultFolder();
    // Only success is remembered, so a failed extraction is tried again at the next call.
    if (!extracted)
        extracted = Extract(folder);
    if (!extracted)
        return QString();
    return QUrl::fromLocalFile(folder + QStringLiteral("/index.html")).toString();
}
