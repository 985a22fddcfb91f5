#pragma once
// A picture of a window as it is drawn, held as the complete image of a BMP file (file
// header, info header, colour table when there is one, pixel rows) until it is saved.
#include <QByteArray>
#include <memory>

class CGridCtrl;
class QImage;
class QWidget;

class CWindowImage {
public:
    // Renders the whole window, frame included; false (and nothing kept) when it fails.
    bool CaptureWindow(QWidget* window);
    // Every cell of the grid as the window draws it, scrolled or not, without scroll bars
    // and without the selection; false (and nothing kept) when it fails.
    bool CaptureGrid(CGridCtrl* grid);
    // The BMP file image of the last capture; null before one.
    const QByteArray* File() const { return m_pFile.get(); }

private:
    bool Keep(const QImage& picture);

    std::unique_ptr<QByteArray> m_pFile;
};
