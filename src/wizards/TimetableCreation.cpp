#include "wizards/TimetableCreation.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "data/SqlText.h"
#include "platform/PlatformServices.h"
#include "timetable/CellText.h"
#include "timetable/ItemBar.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "wizards/NewTimeTableWizardSheet.h"
#include "wizards/OwnerKind.h"
#include "wizards/PeriodDuration.h"

namespace {

// The titles' failure, already told: the creation ends without another message.
struct TitlesNotStored {};

void Say(const QString& text) { Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, CSkedraApp::Get().MessageOwner()); }

// A colour as the timetable row keeps it: its unsigned decimal value.
QString ColorText(COLORREF color) { return QString::number(static_cast<uint>(color)); }

void CopyElement(const ElementStyle& style, QString& font, int& size, QString& colour)
{
    font = style.m_strFont;
    size = style.m_nSize;
    colour = ColorText(style.m_crColor);
}

// Runs a query of every item of a group and reads one column of each row, in the order
// the database returns them.
QStringList GroupItems(const char* statement, int groupId, const char* column)
{
    QStringList items;
    CAdoRecordset rs;
    rs.Open(statement, groupId);
    for (; !rs.IsEOF(); rs.MoveNext())
        items << rs.GetString(QLatin1String(column));
    return items;
}

constexpr const char* kDayItems = "Select * from QX_TT_DOW_TEMPLATE_ITEM_TB where DOWTemplateID = %d";
constexpr const char* kHourItems = "Select * from QX_TT_HOUR_TEMPLATE_ITEM_TB where HourTemplateID = %d";

}  // namespace

void CTimetableCreation::Run(QWidget* parent)
{
    CTimetableCreation creation;
    creation.OnNewTimeTable(parent);
}

void CTimetableCreation::OnNewTimeTable(QWidget* parent)
{
    try {
        int result = 0;
        {
            CNewTimeTableWizardSheet sheet(parent);
            result = sheet.DoModal();
        }
        if (result == CPropertySheet::kIdWizFinish)
            CreateFromChoices();
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Say(QStringLiteral("Unknown Error"));
    }
    if (CItemBar* bar = CSkedraApp::Get().m_pItemBar)
        bar->RelayoutSections();
}

void CTimetableCreation::CreateFromChoices()
{
    CSkedraApp& app = CSkedraApp::Get();
    CSkedraView* view = CTimetableWindows::CreateTimetableWindow();
    // Until the rows exist the current timetable names none, so the new window's header
    // takes the application's element styles, which are what the rows will store.
    app.m_nTimetableId = 0;
    CopyChoices();
    const TimetableViewSettings settings = BuildViewSettings();
    if (view)
        view->SetViewSettings(settings);
    const TimetableTitles titles = BuildTitles();
    TimetableHooks::ShowItemBarSections(m_strViewBy);
    if (view) {
        // The owner has no timetable yet, so a window of that title is left on one that is
        // gone: it must not stand in for the new timetable.
        CTimetableWindows::CloseWindowsTitled(CellText::WindowTitle(m_strViewBy, m_strTimetableName), view);
        CTimetableWindows::OpenTimetableWindow(titles);
    }
    CreateTimetableView(settings);
    app.m_nTimetableId = m_nNewViewId;
    // A tutor or room may be booked already from other timetables: the new window shows
    // those bookings as an opened one does.
    if (view)
        CTimetableRefresh::ShowStoredCells(*view);
    if (app.m_Settings.m_Preferences.m_bLoadTimetableList == 1)
        RefreshTimetableIcons();
}

void CTimetableCreation::RefreshTimetableIcons()
{
    TimetableHooks::ClearTimetableIcons();
    CTimetableWindows::LoadTimetableList();
    TimetableHooks::FillTimetableList();
}

void CTimetableCreation::CopyChoices()
{
    const NewTimetableChoices& choices = CSkedraApp::Get().m_NewTimetable;
    m_strStyleName = choices.m_strNewStyleName;
    m_strViewBy = choices.m_strNewViewBy;
    m_strTimetableName = choices.m_strNewTimetableName;
    m_nItemId = choices.m_nNewItemId;
    m_nDayTemplateId = choices.m_nNewDayTemplateId;
    m_nHourTemplateId = choices.m_nNewHourTemplateId;
}

TimetableViewSettings CTimetableCreation::BuildViewSettings() const
{
    TimetableViewSettings settings;
    ApplyStyleDefaults(m_strStyleName, settings);
    settings.ViewBy = m_strViewBy;
    settings.Name = m_strTimetableName;
    if (m_strViewBy == QLatin1String("Class"))
        settings.ClassId = m_nItemId;
    else if (m_strViewBy == QLatin1String("Room"))
        settings.RoomId = m_nItemId;
    else if (m_strViewBy == QLatin1String("Tutor"))
        settings.TutorId = m_nItemId;
    return settings;
}

TimetableTitles CTimetableCreation::BuildTitles() const
{
    TimetableTitles titles;
    titles.m_strStyle = m_strStyleName;
    titles.m_strViewBy = m_strViewBy;
    titles.m_strName = m_strTimetableName;
    titles.m_arrDayTitles = DayTitles();
    titles.m_arrPeriodTitles = PeriodTitles();
    return titles;
}

QStringList CTimetableCreation::DayTitles() const { return GroupItems(kDayItems, m_nDayTemplateId, "Name"); }

QStringList CTimetableCreation::PeriodTitles() const { return GroupItems(kHourItems, m_nHourTemplateId, "HourName"); }

void CTimetableCreation::ApplyStyleDefaults(QString styleName, TimetableViewSettings& settings)
{
    CSkedraApp& app = CSkedraApp::Get();
    try {
        CAdoRecordset rs;
        rs.Open("Select * from QX_TT_STYLE_TB where Name = '%s'", QuoteSqlString(styleName));
        if (rs.GetRecordCount() > 0) {
            settings.UnavailableBackground = rs.GetString(QStringLiteral("UnavailableBackground"));
            settings.UnavailableForeground = rs.GetString(QStringLiteral("UnavailableForeground"));
        }
    } catch (const CDbError& error) {
        app.ShowDbDescription(error);
        return;
    } catch (...) {
        Say(QStringLiteral("Unknown Error"));
        return;
    }
    const ElementStyle* styles = app.m_Settings.m_ElementStyles;
    CopyElement(styles[kPeriodElement], settings.PeriodFont, settings.PeriodFontSize, settings.PeriodForeground);
    CopyElement(styles[kTitleElement], settings.TitleFont, settings.TitleFontSize, settings.TitleForeground);
    CopyElement(styles[kRowHeaderElement], settings.RowHeadFont, settings.RowHeadFontSize, settings.RowHeadForeground);
    CopyElement(styles[kColumnHeaderElement], settings.ColHeadFont, settings.ColHeadFontSize, settings.ColHeadForeground);
}

void CTimetableCreation::CreateTimetableView(const TimetableViewSettings& settings)
{
    try {
        FindTimetableView();
        if (m_nNewViewId != 0) {
            Say(QStringLiteral("TimeTable Already Exist"));
            return;
        }
        // The timetable comes with its titles or not at all.
        CDbTransaction change;
        InsertTimetableViewRow(settings);
        FindTimetableView();
        // Title rows that name no timetable would belong to nobody.
        if (m_nNewViewId == 0)
            return;
        InsertPeriodTitles(m_nNewViewId);
        InsertDayTitles(m_nNewViewId);
        change.Commit();
    } catch (const TitlesNotStored&) {
        m_nNewViewId = 0;
    } catch (const CDbError& error) {
        m_nNewViewId = 0;
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        m_nNewViewId = 0;
        Say(QStringLiteral("Unknown Error"));
    }
}

void CTimetableCreation::InsertTimetableViewRow(const TimetableViewSettings& s)
{
    const auto owner = [this](const char* kind) { return m_strViewBy == QLatin1String(kind) ? m_nItemId : 1; };
    CAdoRecordset rs;
    rs.Open("Insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, TutorId, RoomId, SubjectId, ClassId, Style, "
            "FixedRowHeight, FixedColWidth, TitleFont, TitleFontSize, TitleForeground, "
            "ColHeadFont, ColHeadFontSize, ColHeadForeground, RowHeadFont, RowHeadFontSize, RowHeadForeground, "
            "PeriodFont, PeriodFontSize, PeriodForeground, UnavailableBackground, UnavailableForeground) "
            "values ('%s', '%s', %d, %d, 1, %d, '%s', %d, %d, 'Arial', 12, '%s', '%s', %d, '%s', '%s', %d, '%s', "
            "'%s', %d, '%s', '%s', '%s')",
            QuoteSqlString(m_strViewBy), QuoteSqlString(m_strTimetableName), owner("Tutor"), owner("Room"),
            owner("Class"), QuoteSqlString(m_strStyleName), s.FixedRowHeight, s.FixedColWidth,
            QuoteSqlString(s.TitleForeground), QuoteSqlString(s.ColHeadFont), s.ColHeadFontSize,
            QuoteSqlString(s.ColHeadForeground), QuoteSqlString(s.RowHeadFont), s.RowHeadFontSize,
            QuoteSqlString(s.RowHeadForeground), QuoteSqlString(s.PeriodFont), s.PeriodFontSize,
            QuoteSqlString(s.PeriodForeground), QuoteSqlString(s.UnavailableBackground),
            QuoteSqlString(s.UnavailableForeground));
}

void CTimetableCreation::FindTimetableView()
{
    m_nNewViewId = 0;
    const OwnerKind* kind = FindOwnerKind(m_strViewBy);
    if (!kind)
        return;
    try {
        CAdoRecordset rs;
        rs.Open("Select * from QX_TT_TIMETABLEVIEW_TB where %s = %d", kind->idColumn, m_nItemId);
        if (rs.GetRecordCount() > 0)
            m_nNewViewId = rs.GetInt(QStringLiteral("ID"));
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbMessage(error);
    } catch (...) {
    }
}

void CTimetableCreation::InsertPeriodTitles(int viewId)
{
    InsertTitleRows([this] { return PeriodTitles(); }, [viewId](const QString& hourName) {
        CAdoRecordset rs;
        rs.Open("Insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%d, '%s', %d)", viewId,
                QuoteSqlString(hourName), PeriodDurationMinutes(hourName));
    });
}

void CTimetableCreation::InsertDayTitles(int viewId)
{
    InsertTitleRows([this] { return DayTitles(); }, [viewId](const QString& day) {
        CAdoRecordset rs;
        rs.Open("Insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%d, '%s')", viewId, QuoteSqlString(day));
    });
}

void CTimetableCreation::InsertTitleRows(const std::function<QStringList()>& titles,
                                         const std::function<void(const QString&)>& insert)
{
    // A failure ends the loop and, once told, the whole creation: its rows are undone.
    try {
        for (const QString& title : titles())
            insert(title);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbMessage(error);
        throw TitlesNotStored{};
    }
}
