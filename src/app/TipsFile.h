#pragma once
// The tips file: one tip a line. An empty line and a line that begins with a space, a tab
// or ";" (a comment) are skipped; every other line is shown as it stands. The file comes
// from outside the program, so the search reads at most twice through it and stops.
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct TipSearch {
    QString tip;          // empty when the text holds no tip at all
    qint64 next = 0;      // byte position just after the tip's line
    bool found = false;
};

// The first tip line at or after the byte position, going back to the start of the text once
// when the end comes first. A tip is cut at kMaxTipLength characters.
TipSearch FindNextTip(const QByteArray& text, qint64 from);

class CTipsFile {
public:
    static constexpr int kMaxTipLength = 999;
    // Larger files are read only this far.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static QString DefaultPath();
    // "Wed Jan 02 02:03:04 1980".
    static QString FormatTimeStamp(const QDateTime& time);

    bool Open(const QString& path);
    bool IsOpen() const { return m_bOpen; }
    // The file's time as a time stamp: it changes whenever the file is written again.
    QString TimeStamp() const { return m_strTimeStamp; }

    // False for a position that no file has (a negative one); the position stays.
    bool Seek(qint64 position);
    qint64 Position() const { return m_nPosition; }
    // The next tip, moving the position past it.
    QString NextTip();

private:
    bool m_bOpen = false;
    QByteArray m_text;
    qint64 m_nPosition = 0;
    QString m_strTimeStamp;
};
