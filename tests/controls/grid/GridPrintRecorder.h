/*
 * Runs print jobs on a fake device whose paint engine ignores shapes and images and stores texts
 * with the current page number and the point they land on after the painter's transform. Record
 * paints the grid, counts the page up whenever the driver asks for a new one, and copies the texts
 * into a Job, once in drawing order and once grouped by page. The engine lives inside the device,
 * so the texts are copied out before Record returns.
 */
#pragma once
// A page device that keeps every text a print job draws on it, with its page and device
// position, and a helper that runs a grid's whole print job on it.
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridPrintDriver.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <map>
#include <vector>

struct DrawnText {
    int page;
    QString text;
    QPointF at;
};

class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some itself, so texts arrive here
    // untransformed.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Qt flags only the parts of the state that changed, so the last transform is kept for the
        // texts that follow.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({page, item.text(), m_transform.map(p)});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

    int page = 1;
    std::vector<DrawnText> texts;

private:
    QTransform m_transform;
};

// A printable area of kWidth x kHeight device pixels at kDpi unless told otherwise.
class RecordingDevice : public QPaintDevice {
public:
    static constexpr int kWidth = 800, kHeight = 1100, kDpi = 100;
    RecordingDevice(int width = kWidth, int height = kHeight, int dpi = kDpi)
        : m_width(width), m_height(height), m_dpi(dpi)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& Engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        // Whole millimetres from pixels and dpi: 800 pixels at 100 dpi give 800 * 254 / 1000 =
        // 203.
        case PdmWidthMM: return m_width * 254 / (10 * m_dpi);
        case PdmHeightMM: return m_height * 254 / (10 * m_dpi);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width, m_height, m_dpi;
    // Mutable because paintEngine() is const but must hand out a writable engine.
    mutable RecordingEngine m_engine;
};

struct Job {
    int printed = 0;
    int pageCount = 0;
    std::vector<DrawnText> texts;
    std::map<int, std::vector<DrawnText>> byPage;
    // Matches the whole text exactly and keeps duplicates, so the size of the result tells how
    // often it was drawn. A page without texts gives an empty list.
    std::vector<DrawnText> On(int page, const QString& text) const
    {
        std::vector<DrawnText> found;
        auto it = byPage.find(page);
        if (it != byPage.end())
            for (const auto& t : it->second)
                if (t.text == text)
                    found.push_back(t);
        return found;
    }
    int Count(const QString& text) const
    {
        int n = 0;
        for (const auto& t : texts)
            n += t.text == text;
        return n;
    }
};

// The whole job (or the pages from..to) of a grid on a device of the given size.
inline Job Record(CGridCtrl& grid, int from = 0, int to = 0, QSize size = {RecordingDevice::kWidth, RecordingDevice::kHeight},
                  int dpi = RecordingDevice::kDpi)
{
    RecordingDevice device(size.width(), size.height(), dpi);
    QPainter painter(&device);
    RecordingEngine& engine = device.Engine();
    Job job;
    // Pages are counted as sheets of this job from 1, so a job limited to page 2 is recorded under
    // page 1.
    job.printed = CGridPrintDriver::Run(grid, painter, nullptr, [&engine] { ++engine.page; return true; },
                                        from, to);
    painter.end();
    job.pageCount = grid.m_nPageCount;
    job.texts = engine.texts;
    for (const auto& t : engine.texts)
        job.byPage[t.page].push_back(t);
    return job;
}
