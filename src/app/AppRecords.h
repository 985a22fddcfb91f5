#pragma once
// The records the application object is made of.
#include "platform/ColorRef.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class CSkedraView;

struct ElementStyle {
    QString m_strElement;   // "Title", "RowHeader", "ColumnHeader" or "Period"
    QString m_strFont;
    COLORREF m_crColor = 0;
    int m_nSize = 0;        // points
};

enum ElementIndex { kTitleElement = 0, kRowHeaderElement = 1, kColumnHeaderElement = 2, kPeriodElement = 3 };

struct PreferenceSettings {
    QString m_strImagePath;
    int m_bLoadTimetableList = 0;
    COLORREF m_crDefaultBackground = 0;
    QString m_strDefaultStyle;
};

// The database's credentials. The password lives in memory only, for the run.
struct DbCredentials {
    QString m_strUserName = QStringLiteral("admin");
    QString m_strPassword;
};

struct AppSettings {
    QString m_strBackupPath;
    int m_bCompactDatabase = 0;   // what the database gave (-1 yes) or the page set (1)
    int m_bAutoBackup = 0;
    PreferenceSettings m_Preferences;
    DbCredentials m_Credentials;
    ElementStyle m_ElementStyles[4];   // Title, RowHeader, ColumnHeader, Period
};

struct DbRegistryValues {
    QString m_strDbPath;
    QString m_strConStrg;
};

struct CellItem {
    QString m_strTutor;
    QString m_strSubject;
    QString m_strRoom;
    QString m_strClass;
    int m_nKind = 1;   // special ID: 1 free, 2 to 4 a mark, 5 a booking
};

struct NewTimetableChoices {
    int m_nShowNewWizardStart = 0;
    QString m_strNewStyleName;
    QString m_strNewViewBy;
    int m_nNewItemId = 0;
    QString m_strNewTimetableName;
    int m_nNewDayTemplateId = 0;
    int m_nNewHourTemplateId = 0;
};

struct AutoFillSettings {
    int m_nResult = 0;     // the last placement's result: 1 a clash, 2 a subject not taught
    int m_nGroupBy = 0;
    int m_nFillMode = 0;
    QStringList m_arrRooms;
    QStringList m_arrTutors;
    QStringList m_arrSubjects;
};

struct TimetableEntry {
    QString m_strName;
    QString m_strViewBy;
    int m_nOwnerId = 0;
};

struct CViewListItem {
    QPointer<CSkedraView> m_pView;
    QString m_strTitle;
};
