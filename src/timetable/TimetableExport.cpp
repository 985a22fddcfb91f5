#include "timetable/TimetableExport.h"

#include "app/DialogFolders.h"
#include "controls/grid/GridCtrl.h"
#include "platform/PlatformServices.h"
#include "resource.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetablePrint.h"
#include "timetable/WindowImage.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kUnknownError = QStringLiteral("Unknown error");
constexpr int kFilePrintDirect = 57608;

// Written through a temporary file that replaces the target only when complete, so a
// failed export never leaves half a file in place of the old one.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A save dialog that offers the window's file name in the folder last used for the kind;
// the folder chosen is kept for the next time.
std::optional<QString> AskFile(CSkedraView& view, const QString& filter, DialogFolders::Kind kind)
{
    const auto chosen = Platform::Get().SaveFileName(
        {QStringLiteral("Save As"), filter, DialogFolders::StartPath(kind, view.m_strFileName), QString(), &view});
    if (chosen)
        DialogFolders::Remember(kind, *chosen);
    return chosen;
}

// The save dialog of the web page and CSV exports; offers "Untitled" when the window has
// no name yet (and keeps it).
std::optional<QString> AskTextFile(CSkedraView& view, const QString& filter, DialogFolders::Kind kind)
{
    if (view.m_strFileName.isEmpty())
        view.m_strFileName = QStringLiteral("Untitled");
    return AskFile(view, filter, kind);
}

// The file an export writes for the name chosen, or none when the user keeps a file that
// only the added extension names: the dialog asked about the name as chosen, not about it.
std::optional<QString> TargetFile(CSkedraView& view, const QString& chosen, const QString& extension)
{
    const QString target = CTimetableExport::WithExtension(chosen, extension);
    if (target == chosen || !QFileInfo::exists(target))
        return target;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(target).fileName());
    if (Platform::Message(question, Platform::Icon::Warning, Platform::Buttons::YesNo, &view) != Platform::Answer::Yes)
        return std::nullopt;
    return target;
}

void WriteOrReport(const std::optional<QString>& path, const QByteArray& bytes)
{
    if (path && !WriteWhole(*path, bytes))
        TimetableMessage::Show(kUnknownError);
}

}  // namespace

bool CTimetableExport::OnCommand(CSkedraView& view, int id)
{
    switch (id) {
    case ID_SAVE_AS_WEB_PAGE: SaveAsWebPage(view); return true;
    case ID_SAVE_AS_CSV: SaveAsCsv(view); return true;
    case ID_SAVE_AS_IMAGE: SaveAsImage(view); return true;
    case ID_FILE_PRINT: CTimetablePrint::Print(view); return true;
    case kFilePrintDirect: CTimetablePrint::DirectPrint(view); return true;
    case ID_FILE_PRINT_PREVIEW: CTimetablePrint::Preview(view); return true;
    default: return false;
    }
}

QString CTimetableExport::WithExtension(const QString& chosen, const QString& extension)
{
    if (QFileInfo(chosen).suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + QLatin1Char('.') + extension;
}

ExportText::Table CTimetableExport::ReadGrid(const CGridCtrl& grid)
{
    ExportText::Table table;
    table.gridLineColour = grid.GetGridLineColor();
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        QList<ExportText::Cell> cells;
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            ExportText::Cell cell;
            if (const CGridCellBase* source = grid.GetCell(row, column)) {
                cell.text = source->GetText();
                cell.textColour = source->GetTextColor();
                cell.backColour = source->GetBackColor();
                cell.merged = source->IsMerged() || source->IsMergedIntoOther();
            }
            cells.append(cell);
        }
        table.rows.append(cells);
    }
    return table;
}

void CTimetableExport::SaveAsWebPage(CSkedraView& view)
{
    try {
        const auto chosen = AskTextFile(view, QStringLiteral("HTML Files (*.html)"), DialogFolders::Kind::WebPage);
        if (!chosen)
            return;
        const QString target = WithExtension(*chosen, QStringLiteral("html"));
        view.m_strFileName = QFileInfo(target).completeBaseName();
        if (!view.Grid())
            return;
        WriteOrReport(TargetFile(view, *chosen, QStringLiteral("html")),
                      ExportText::WithCrLf(ExportText::HtmlPage(ReadGrid(*view.Grid()))));
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}

void CTimetableExport::SaveAsCsv(CSkedraView& view)
{
    try {
        const auto chosen = AskTextFile(view, QStringLiteral("CSV Files (*.csv)"), DialogFolders::Kind::Csv);
        if (!chosen || !view.Grid())
            return;
        WriteOrReport(TargetFile(view, *chosen, QStringLiteral("csv")),
                      ExportText::WithCrLf(ExportText::CsvText(ReadGrid(*view.Grid()))));
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}

void CTimetableExport::SaveAsImage(CSkedraView& view)
{
    try {
        // The picture is taken before the dialog covers the window.
        CWindowImage image;
        if (!image.CaptureGrid(view.Grid())) {
            TimetableMessage::Show(kUnknownError);
            return;
        }
        const auto chosen = AskFile(view, QStringLiteral("Picture Files (*.bmp)"), DialogFolders::Kind::Picture);
        if (chosen)
            WriteOrReport(TargetFile(view, *chosen, QStringLiteral("bmp")), *image.File());
        view.RedrawGrid();
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}
