#pragma once
// A picture of a window as it is drawn, held as the complete image of a BMP file (file
// header, info header, colour table when there is one, pixel rows) until it is saved.
#include <QByteArray>
#include <memory>

class QWidget;

class CWindowImage {
public:
    // Renders the whole window, frame included; false (and nothing kept) when it fails.
    bool CaptureWindow(QWidget* window);
    // The BMP file image of the last capture; null before one.
    const QByteArray* File() const { return m_pFile.get(); }

private:
    std::unique_ptr<QByteArray> m_pFile;
};
