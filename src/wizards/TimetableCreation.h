#pragma once
// The New TimeTable command: runs the new-timetable wizard and turns its choices into an
// open timetable window and the stored rows of an empty timetable (its timetable-view
// row, one period row per hour-group item, one day row per day-group item).
//
// The main window calls Run from its New TimeTable command. The steps after the wizard
// are public so that they can be run, and tested, on their own.
#include "model/TimetableRef.h"
#include "timetable/TimetableTitles.h"
#include "timetable/TimetableViewSettings.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

class CTimetableCreation {
public:
    // The whole command, with the wizard shown modally over parent.
    static void Run(QWidget* parent);

    void OnNewTimeTable(QWidget* parent);
    // Everything after Finish: window, settings, titles, rows, current timetable, icon list.
    void CreateFromChoices();

    // False, once told, when the chosen day or hour group has no items: nothing may be made of it.
    static bool ChoicesHaveGroupItems();
    bool GroupsHaveItems() const;
    // Copies the application's wizard choices into the members below.
    void CopyChoices();
    TimetableViewSettings BuildViewSettings() const;
    TimetableTitles BuildTitles() const;
    static void ApplyStyleDefaults(QString styleName, TimetableViewSettings& settings);
    void CreateTimetableView(const TimetableViewSettings& settings);
    void FindTimetableView();
    void InsertPeriodTitles(int viewId);
    void InsertDayTitles(int viewId);

    QString m_strStyleName;
    QString m_strViewBy;
    QString m_strTimetableName;
    int m_nItemId = 0;
    int m_nDayTemplateId = 0;
    int m_nHourTemplateId = 0;
    int m_nNewViewId = 0;
    // The owner had a timetable already when the creation ran: nothing new was made.
    bool m_bAlreadyExisted = false;
    // The new (or the owner's existing) timetable as its window is to hold it; id 0 for none.
    TimetableRef m_NewTimetable;

private:
    // The kind the choices name; none for a text that names no kind.
    std::optional<TimetableKind> Kind() const;
    // The creation stored nothing: no new timetable to hold.
    void Forget();
    QStringList DayTitles() const;
    QStringList PeriodTitles() const;
    void InsertTimetableViewRow(const TimetableViewSettings& settings);
    static void RefreshTimetableIcons();
    static void InsertTitleRows(const std::function<QStringList()>& titles,
                                const std::function<void(const QString&)>& insert);
};
