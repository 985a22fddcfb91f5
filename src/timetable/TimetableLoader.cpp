#include "timetable/TimetableLoader.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "timetable/CellText.h"
#include "timetable/NameCache.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableViewSettings.h"
#include "timetable/TimetableWindows.h"


namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");
constexpr int kUnsetWidth = 1065;    // the Width column's default: no size was stored
constexpr int kUnsetHeight = 795;    // the Height column's default

TimetableViewSettings SettingsOf(const QString& name, const QString& kind, int ownerId, int timetableId)
{
    TimetableViewSettings settings;
    settings.ID = timetableId;
    settings.ViewBy = kind;
    settings.Name = name;
    if (kind == QLatin1String("Class"))
        settings.ClassId = ownerId;
    else if (kind == QLatin1String("Tutor"))
        settings.TutorId = ownerId;
    else if (kind == QLatin1String("Room"))
        settings.RoomId = ownerId;
    return settings;
}

int FirstSize(const char* statement, int timetableId, const char* column, int unset)
{
    CAdoRecordset rs;
    rs.Open(statement, timetableId);
    return rs.IsEOF() ? unset : rs.GetShort(QString::fromLatin1(column));
}

void ApplyStoredSizes(CSkedraView& view, int timetableId, int days, int periods)
{
    CGridCtrl* grid = view.Grid();
    if (!grid)
        return;
    const int width = FirstSize("SELECT Width FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId,
                                "Width", kUnsetWidth);
    const int height = FirstSize("SELECT Height FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId,
                                 "Height", kUnsetHeight);
    if (height != kUnsetHeight) {
        for (int row = 1; row <= days + 1; ++row)
            grid->SetRowHeight(row, height);
    }
    if (width != kUnsetWidth) {
        for (int column = 1; column <= periods; ++column)
            grid->SetColumnWidth(column, width);
    }
}

void ShowSlots(const QList<CTimetableSlot>& bookings, const QString& kind, int days, int periods)
{
    CNameCache names;
    names.Preload(bookings);
    for (const CTimetableSlot& slot : bookings) {
        const int row = CTimetableLoader::FindRowByTitle(slot.DOW, days);
        const int column = CTimetableLoader::FindColumnByTitle(slot.StartTime, periods);
        if (row < 0 || column < 0)
            continue;
        CSlotWriter::ShowCellItemAt(row, column, CTimetableLoader::ItemOfSlot(slot, kind, names));
    }
}

}  // namespace

CellItem CTimetableLoader::ItemOfSlot(const CTimetableSlot& slot, const QString& kind, CNameCache& names)
{
    CellItem item;
    if (kind == QLatin1String("Class")) {
        item.m_strRoom = names.Name("QX_TT_ROOM_TB", slot.RoomID);
        item.m_strTutor = names.Name("QX_TT_TUTOR_TB", slot.TutorID);
    } else if (kind == QLatin1String("Tutor")) {
        item.m_strRoom = names.Name("QX_TT_ROOM_TB", slot.RoomID);
        item.m_strClass = names.Name("QX_TT_CLASS_TB", slot.ClassID);
    } else {
        item.m_strClass = names.Name("QX_TT_CLASS_TB", slot.ClassID);
        item.m_strTutor = names.Name("QX_TT_TUTOR_TB", slot.TutorID);
    }
    item.m_strSubject = names.Name("QX_TT_SUBJECT_TB", slot.SubjectID);
    item.m_nKind = slot.SpecialID;
    return item;
}

bool CTimetableLoader::OpenTimetable(const QString& name, const QString& kind, int ownerId)
{
    QList<CTimetableSlot> bookings;
    int timetableId = 0;
    if (!LoadTimetableSlots(name, kind, bookings, timetableId))
        return false;
    // Titles first: a timetable whose titles cannot be read gets no window at all, rather
    // than a placeholder grid that could be edited.
    TimetableTitles titles;
    titles.m_strViewBy = kind;
    titles.m_strName = name;
    if (!LoadTimetableTitles(timetableId, titles))
        return false;
    CSkedraApp& app = CSkedraApp::Get();
    CSkedraView* view = CTimetableWindows::CreateTimetableWindow();
    if (!view)
        return false;
    app.m_nTimetableId = timetableId;
    if (!CTimetableWindows::OpenTimetableWindow(titles))
        return false;
    try {
        view->SetViewSettings(SettingsOf(name, kind, ownerId, timetableId));
        const int days = static_cast<int>(titles.m_arrDayTitles.size());
        const int periods = static_cast<int>(titles.m_arrPeriodTitles.size());
        {
            CGridSizingBatch sizing(view->Grid());
            const CSkedraView::CellFill fill(*view);
            ShowSlots(bookings, kind, days, periods);
        }
        ApplyStoredSizes(*view, timetableId, days, periods);
        view->UpdateItemBar();
    } catch (const CDbError& e) {
        app.ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return true;
}

bool CTimetableLoader::LoadTimetableSlots(const QString& name, const QString& kind, QList<CTimetableSlot>& bookings,
                                          int& timetableId)
{
    const QString table = CellText::OwnerTable(kind);
    const QString column = CellText::OwnerColumn(kind);
    if (table.isEmpty())
        return false;
    try {
        int ownerId = 0;
        {
            CAdoRecordset rs;
            rs.Open("SELECT * FROM %s WHERE Name = '%s'", table, QuoteSqlString(name));
            if (rs.IsEOF())
                return false;
            ownerId = rs.GetInt(QStringLiteral("ID"));
        }
        {
            CAdoRecordset rs;
            rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d", column, ownerId);
            timetableId = rs.GetInt(QStringLiteral("ID"));   // raises when the owner has no timetable
        }
        LoadOwnerSlots(kind, ownerId, bookings);
        return true;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
    }
    return false;
}

void CTimetableLoader::LoadOwnerSlots(const QString& kind, int ownerId, QList<CTimetableSlot>& bookings)
{
    QList<CTimetableSlot> rows;
    LoadOwnerRows(kind, ownerId, rows);
    for (const CTimetableSlot& slot : rows) {
        if (slot.SpecialID != 1)
            bookings.append(slot);
    }
}

void CTimetableLoader::LoadOwnerRows(const QString& kind, int ownerId, QList<CTimetableSlot>& rows)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d", CellText::OwnerColumn(kind), ownerId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CTimetableSlot slot;
        slot.SpecialID = rs.GetInt(QStringLiteral("SpecialID"));
        slot.ViewBy = kind;
        slot.ClassID = rs.GetInt(QStringLiteral("ClassID"));
        slot.TutorID = rs.GetInt(QStringLiteral("TutorID"));
        slot.RoomID = rs.GetInt(QStringLiteral("RoomID"));
        slot.SubjectID = rs.GetInt(QStringLiteral("SubjectID"));
        slot.StartTime = rs.GetString(QStringLiteral("StartTime"));
        slot.DOW = rs.GetString(QStringLiteral("DOW"));
        rows.append(slot);
    }
}

bool CTimetableLoader::LoadTimetableTitles(int timetableId, TimetableTitles& titles)
{
    try {
        {
            CAdoRecordset rs;
            rs.Open("SELECT DOW FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId);
            for (; !rs.IsEOF(); rs.MoveNext())
                titles.m_arrDayTitles.append(rs.GetString(QStringLiteral("DOW")));
        }
        CAdoRecordset rs;
        rs.Open("SELECT StartTime FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId);
        for (; !rs.IsEOF(); rs.MoveNext())
            titles.m_arrPeriodTitles.append(rs.GetString(QStringLiteral("StartTime")));
        return true;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
    }
    return false;
}

int CTimetableLoader::FindRowByTitle(const QString& dayTitle, int days)
{
    for (int row = 2; row <= days + 1; ++row) {
        if (CTimetableWindows::GetDayTitle(row) == dayTitle)
            return row;
    }
    return -1;
}

int CTimetableLoader::FindColumnByTitle(const QString& periodTitle, int periods)
{
    for (int column = 1; column <= periods; ++column) {
        if (CTimetableWindows::GetPeriodTitle(column) == periodTitle)
            return column;
    }
    return -1;
}

QString CTimetableLoader::GetFirstName(const QString& statement)
{
    try {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
        return rs.GetString(QStringLiteral("Name"));   // raises when there is no row
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return {};
}
