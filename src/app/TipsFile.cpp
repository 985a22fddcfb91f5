/*
 * Serves tips from a copy of the file held in memory, so changes on disk show only after another
 * Open. The place is a byte offset into that copy; NextTip hands it to FindNextTip and stores the
 * offset that comes back.
 */
#include "app/TipsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

struct RawLine {
    QByteArray bytes;   // without its line break
    qint64 next = 0;
};

// For "ab\r\ncd", offset 0 gives "ab" with next 4, and offset 4 gives "cd" with next 6, the end of
// the text.
RawLine ReadLine(const QByteArray& text, qint64 from)
{
    qint64 end = text.indexOf('\n', from);
    const qint64 next = end < 0 ? text.size() : end + 1;
    if (end < 0)
        end = text.size();
    if (end > from && text.at(end - 1) == '\r')
        --end;
    RawLine line{text.mid(from, end - from), next};
    // Without this a UTF-8 byte order mark would hide a leading ';' from IsSkipped.
    if (from == 0 && line.bytes.startsWith("\xEF\xBB\xBF"))
        line.bytes.remove(0, 3);
    return line;
}

bool IsSkipped(const QByteArray& line)
{
    return line.isEmpty() || line.at(0) == ' ' || line.at(0) == '\t' || line.at(0) == ';';
}

// Searches [from, end of text) line by line.
TipSearch SearchFrom(const QByteArray& text, qint64 from)
{
    TipSearch result;
    qint64 position = from;
    while (position < text.size()) {
        const RawLine line = ReadLine(text, position);
        position = line.next;
        if (!IsSkipped(line.bytes)) {
            // Cut after decoding, so the limit counts QString units, not bytes; the place still
            // moves past the whole line.
            result.tip = QString::fromUtf8(line.bytes).left(CTipsFile::kMaxTipLength);
            result.next = position;
            result.found = true;
            return result;
        }
    }
    return result;
}

}  // namespace

// Wraps round at the end: in "A\nB\n", offset 2 gives "B" with next 4, and offset 4 gives "A" with
// next 2.
TipSearch FindNextTip(const QByteArray& text, qint64 from)
{
    const qint64 start = qBound<qint64>(0, from, text.size());
    TipSearch result = SearchFrom(text, start);
    if (!result.found && start > 0)
        result = SearchFrom(text, 0);
    return result;
}

QString CTipsFile::DefaultPath() { return QStringLiteral("./Tips/tips.txt"); }

QString CTipsFile::FormatTimeStamp(const QDateTime& time)
{
    return QLocale::c().toString(time, QStringLiteral("ddd MMM dd HH:mm:ss yyyy"));
}

bool CTipsFile::Open(const QString& path)
{
    m_bOpen = false;
    m_text.clear();
    m_nPosition = 0;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_text = file.read(kMaxFileBytes);
    // The birth time of a file seldom changes when it is edited here, the last write does.
    m_strTimeStamp = FormatTimeStamp(info.lastModified());
    m_bOpen = true;
    return true;
}

// A place past the end is accepted, since FindNextTip bounds it.
bool CTipsFile::Seek(qint64 position)
{
    if (!m_bOpen || position < 0)
        return false;
    m_nPosition = position;
    return true;
}

QString CTipsFile::NextTip()
{
    if (!m_bOpen)
        return {};
    const TipSearch search = FindNextTip(m_text, m_nPosition);
    // A file without tips yields an empty string and returns the place to 0.
    m_nPosition = search.found ? search.next : 0;
    return search.tip;
}
