#include "wizards/TimetableCreation.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "model/TimetableCreationStore.h"
#include "platform/PlatformServices.h"
#include "timetable/CellText.h"
#include "timetable/ItemBar.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "wizards/NewTimeTableWizardSheet.h"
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

CTimetableCreationStore Store() { return CTimetableCreationStore(CSkedraApp::Get().m_Connection); }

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
    CopyChoices();
    if (!GroupsHaveItems())
        return;
    CSkedraView* view = CTimetableWindows::CreateTimetableWindow();
    // Until the rows exist the current timetable names none, so the new window's header
    // takes the application's element styles, which are what the rows will store.
    app.m_nTimetableId = 0;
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
    const bool made = m_nNewViewId != 0 && !m_bAlreadyExisted;
    if (view && !made) {
        // Nothing was stored, or the owner's timetable was there already with rows and
        // bookings of its own: the new, empty window may stand for neither.
        CTimetableWindows::CloseWindowsTitled(CellText::WindowTitle(m_strViewBy, m_strTimetableName), nullptr);
        view = nullptr;
    }
    app.m_nTimetableId = made ? m_nNewViewId : 0;
    if (view && m_NewTimetable.id != 0)
        view->SetTimetable(m_NewTimetable);
    // A tutor or room may be booked already from other timetables: the new window shows
    // those bookings as an opened one does.
    if (view)
        CTimetableRefresh::ShowStoredCells(*view);
    if (app.m_Settings.m_Preferences.m_bLoadTimetableList == 1)
        RefreshTimetableIcons();
}

bool CTimetableCreation::ChoicesHaveGroupItems()
{
    CTimetableCreation creation;
    creation.CopyChoices();
    try {
        return creation.GroupsHaveItems();
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
        return false;
    }
}

bool CTimetableCreation::GroupsHaveItems() const
{
    // A group made elsewhere may be empty: its timetable would have no rows or no columns.
    if (DayTitles().isEmpty()) {
        Say(QStringLiteral("The chosen day group has no days: choose another group or make one with Custom"));
        return false;
    }
    if (PeriodTitles().isEmpty()) {
        Say(QStringLiteral("The chosen hour group has no periods: choose another group or make one with Custom"));
        return false;
    }
    return true;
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
    if (const std::optional<TimetableKind> kind = Kind()) {
        int& owner = *kind == TimetableKind::Class ? settings.ClassId
                     : *kind == TimetableKind::Room ? settings.RoomId
                                                    : settings.TutorId;
        owner = m_nItemId;
    }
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

std::optional<TimetableKind> CTimetableCreation::Kind() const { return TimetableKindFromText(m_strViewBy); }

QStringList CTimetableCreation::DayTitles() const { return Store().DayTitles(m_nDayTemplateId); }

QStringList CTimetableCreation::PeriodTitles() const { return Store().PeriodTitles(m_nHourTemplateId); }

void CTimetableCreation::ApplyStyleDefaults(QString styleName, TimetableViewSettings& settings)
{
    CSkedraApp& app = CSkedraApp::Get();
    try {
        if (const std::optional<UnavailableColours> colours = Store().StyleColours(styleName)) {
            settings.UnavailableBackground = colours->background;
            settings.UnavailableForeground = colours->foreground;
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
    m_bAlreadyExisted = false;
    try {
        FindTimetableView();
        if (m_nNewViewId != 0) {
            Say(QStringLiteral("TimeTable Already Exist"));
            m_bAlreadyExisted = true;
            return;
        }
        // A kind without an owner column could never be found again: nothing to store.
        if (!Kind())
            return;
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
        Forget();
    } catch (const CDbError& error) {
        Forget();
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Forget();
        Say(QStringLiteral("Unknown Error"));
    }
}

void CTimetableCreation::Forget()
{
    m_nNewViewId = 0;
    m_NewTimetable = {};
}

void CTimetableCreation::InsertTimetableViewRow(const TimetableViewSettings& s)
{
    NewTimetableRow row{*Kind(), m_strTimetableName, m_nItemId, m_strStyleName, s.FixedRowHeight, s.FixedColWidth,
                        s.TitleForeground, s.ColHeadFont, s.ColHeadFontSize, s.ColHeadForeground, s.RowHeadFont,
                        s.RowHeadFontSize, s.RowHeadForeground, s.PeriodFont, s.PeriodFontSize, s.PeriodForeground,
                        s.UnavailableBackground, s.UnavailableForeground};
    Store().InsertTimetable(row);
}

void CTimetableCreation::FindTimetableView()
{
    m_nNewViewId = 0;
    m_NewTimetable = {};
    const std::optional<TimetableKind> kind = Kind();
    if (!kind)
        return;
    try {
        if (const std::optional<TimetableRef> found = Store().TimetableOf(*kind, m_nItemId)) {
            m_NewTimetable = *found;
            m_nNewViewId = found->id;
        }
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbMessage(error);
    } catch (...) {
    }
}

void CTimetableCreation::InsertPeriodTitles(int viewId)
{
    InsertTitleRows([this] { return PeriodTitles(); }, [viewId](const QString& hourName) {
        Store().InsertPeriodTitle(viewId, hourName, PeriodDurationMinutes(hourName));
    });
}

void CTimetableCreation::InsertDayTitles(int viewId)
{
    InsertTitleRows([this] { return DayTitles(); }, [viewId](const QString& day) { Store().InsertDayTitle(viewId, day); });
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
