#include "timetable/WindowImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

bool CWindowImage::CaptureWindow(QWidget* window)
{
    m_pFile.reset();
    if (!window)
        return false;
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    auto file = std::make_unique<QByteArray>();
    QBuffer buffer(file.get());
    buffer.open(QIODevice::WriteOnly);
    // A true-colour picture: 24 bits per pixel, no colour table, pixels from byte 54.
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(picture))
        return false;
    m_pFile = std::move(file);
    return true;
}
