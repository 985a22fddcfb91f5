#include "timetable/WindowImage.h"

#include "controls/grid/GridCtrl.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitsPerPixel = 32;   // the screen's own depth: no colour table, no row padding

// Both helpers accept unaligned addresses, which is needed here: the width, for example, lies at
// file offset 14 + 4 = 18.
void PutLe16(char* at, quint16 value) { qToLittleEndian(value, at); }
void PutLe32(char* at, quint32 value) { qToLittleEndian(value, at); }

// A BITMAPFILEHEADER, a BITMAPINFOHEADER and the pixel rows, bottom row first, each pixel
// blue, green, red and an unused byte.
QByteArray BmpFile(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    // A picture of 100 by 50 takes 20000 bytes, which with the 54 header bytes makes a file of
    // 20054.
    const quint32 imageSize = quint32(width) * quint32(height) * 4;
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize;
    // The zero fill supplies the header fields that are not written below, such as the
    // compression.
    QByteArray file(int(offset + imageSize), '\0');
    char* bytes = file.data();
    PutLe16(bytes, 0x4D42);   // "BM"
    PutLe32(bytes + 2, offset + imageSize);
    PutLe32(bytes + 10, offset);
    char* info = bytes + kFileHeaderSize;
    PutLe32(info, kInfoHeaderSize);
    PutLe32(info + 4, quint32(width));
    PutLe32(info + 8, quint32(height));
    PutLe16(info + 12, 1);
    PutLe16(info + 14, kBitsPerPixel);
    PutLe32(info + 20, imageSize);   // compression 0: uncompressed
    char* pixels = bytes + offset;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(height - 1 - y));
        char* out = pixels + qsizetype(y) * width * 4;
        for (int x = 0; x < width; ++x)
            PutLe32(out + x * 4, line[x] & 0x00FFFFFFu);
    }
    return file;
}

}  // namespace

bool CWindowImage::CaptureWindow(QWidget* window)
{
    m_pFile.reset();
    return window && Keep(window->grab().toImage());
}

bool CWindowImage::CaptureGrid(CGridCtrl* grid)
{
    m_pFile.reset();
    return grid && Keep(grid->RenderWhole());
}

bool CWindowImage::Keep(const QImage& image)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    m_pFile = std::make_unique<QByteArray>(BmpFile(picture));
    return true;
}
