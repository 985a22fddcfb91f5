#pragma once
// The exports of a timetable window (also of the capacity report and the department
// timetable, since they read only the grid): Save as Web Page, Save as CSV and Save As
// Image. Each asks for the file through the platform's save dialog, adds its extension
// when the chosen name lacks it, and asks before replacing a file only that extension names.
#include "timetable/ExportText.h"

class CGridCtrl;
class CSkedraView;

class CTimetableExport {
public:
    // The view's export and print commands by id (Save as Web Page, Save as CSV, Save As
    // Image, Print, direct Print, Print Preview); false for any other id.
    static bool OnCommand(CSkedraView& view, int id);

    static void SaveAsWebPage(CSkedraView& view);
    static void SaveAsCsv(CSkedraView& view);
    static void SaveAsImage(CSkedraView& view);

    // The chosen name with the export's extension ("csv") added unless it already ends in
    // it, in any case.
    static QString WithExtension(const QString& chosen, const QString& extension);

    // Every cell of the grid, fixed ones included, with its colours and the line colour.
    static ExportText::Table ReadGrid(const CGridCtrl& grid);
};
