#pragma once
// Subjects page of the auto-fill wizard: the user adds subjects with a number of periods
// each, within the periods of the timetable that hold nothing yet. The application's
// m_AutoFill.m_arrSubjects gets one entry per period to fill, the entries of one subject
// together.
#include "wizards/NewWizardPage.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

struct SubjectFillEntry {
    int m_nPeriods = 0;   // periods to fill; 0 until the subject is added
    int m_nSubjectId = 0;
    QString m_strName;
};

class CAutofillChooseSubjectsPage : public CNewWizardPage {
    Q_OBJECT
public:
    explicit CAutofillChooseSubjectsPage(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    void OnAddSubject();
    void OnAddAllSubjects();
    void OnRemoveSubject();
    // The timetable's cells less the class's bookings and marks, and those bookings and marks.
    void ComputeAvailablePeriods();
    // The subjects in the drop-down list's order, each with no periods yet.
    void FillSubjectCombo();

    // The whole number a text starts with, as the periods box is read: leading blanks and a
    // sign are taken, anything else ends it; no digits give 0.
    static int LeadingInteger(const QString& text);

    SubjectFillEntry m_curEntry;
    QList<SubjectFillEntry> m_arrEntries;
    int m_nFilledPeriods = 0;
    int m_nAvailablePeriods = 0;
    int m_bNextPressed = 0;
    QLabel* m_lblFilled;            // 1136
    QLabel* m_lblAvailable;         // 1135
    QListWidget* m_lstIncluded;     // 1132
    QComboBox* m_cmbPeriods;        // 1056
    QComboBox* m_cmbSubjects;       // 1055
    QPushButton* m_btnAdd;          // 1129
    QPushButton* m_btnAddAll;       // 1016
    QPushButton* m_btnRemove;       // 1130

private:
    void ShowCounters();
    // The periods typed or chosen; 0 (after telling the user) when there are no subjects or
    // the number is not positive.
    int PeriodsToAdd();
    int EntryIndexByName(const QString& name) const;
    int EntryIndexById(int subjectId) const;
    int IncludedRowOf(int subjectId) const;
    // The subject's entries of the application's list replaced by its total, at the end.
    static void SetSubjectEntries(const QString& name, int periods);
    static void AppendEntries(const QString& name, int periods);
    // A line of the included list for the entry, carrying the subject's ID.
    void InsertIncluded(int row, const SubjectFillEntry& entry);
    static QString IncludedText(const SubjectFillEntry& entry);
};
