#pragma once
// The docked "TimeTable Bar": for each of the Subject, Class, Room and Tutor sections an
// add-name edit box over the list of that master table. Enter in an edit box adds the
// name; a double-click or Enter in a list places the name into the focused cell of the
// active timetable and reports what the placement refused.
#include "timetable/ItemBarLayout.h"
#include "timetable/ItemBarPlacement.h"
#include "timetable/ItemBarSection.h"

#include <QDockWidget>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QString>

class CItemBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CItemBar(QWidget* parent = nullptr);
    ~CItemBar() override;

    // Refills the four lists, lays the bar out and puts the focus into the subject edit.
    virtual bool ReloadAllLists();
    void FillTutorList();
    void FillSubjectList();
    void FillRoomList();
    void FillClassList();

    void ShowTutorSection(bool show);
    void ShowClassSection(bool show);
    void ShowRoomSection(bool show);
    // Class, Room and Tutor sections, then the bar itself.
    void ShowAllSections(bool show);
    void RelayoutSections();
    bool SetTimetableType(const QString& kind);

    // Place the list's selected name into the focused cell.
    void OnPlaceSubject() { PlaceSelected(ItemBarSection::Subject); }
    void OnPlaceClass() { PlaceSelected(ItemBarSection::Class); }
    void OnPlaceRoom() { PlaceSelected(ItemBarSection::Room); }
    void OnPlaceTutor() { PlaceSelected(ItemBarSection::Tutor); }
    // Add the edit box's text to the master table.
    void AddSubjectName() { AddName(ItemBarSection::Subject); }
    void AddClassName() { AddName(ItemBarSection::Class); }
    void AddRoomName() { AddName(ItemBarSection::Room); }
    void AddTutorName() { AddName(ItemBarSection::Tutor); }

    bool AllotSubjectToTutor(const QString& subject) { return m_placement.AllotSubjectToTutor(subject); }
    QString GetTutorAtPosition(int row, int column) { return m_placement.GetTutorAtPosition(row, column); }
    // Places the shown sections inside a bar of this rectangle's size.
    bool LayoutSections(const QRect& barRect, const QString& kind);
    int GetSectionHeight() const;
    // Where the painted labels go, from the top of the controls' face.
    std::vector<ItemBarLabelPlace> LabelPlaces() const;
    QFont LabelFont() const;

    QLineEdit* EditOf(ItemBarSection section) const;
    QListWidget* ListOf(ItemBarSection section) const;
    bool IsSectionShown(ItemBarSection section) const;

    QFont m_font;
    QLineEdit* m_editSubject = nullptr;
    QLineEdit* m_editClass = nullptr;
    QLineEdit* m_editRoom = nullptr;
    QLineEdit* m_editTutor = nullptr;
    QListWidget* m_listSubject = nullptr;
    QListWidget* m_listClass = nullptr;
    QListWidget* m_listRoom = nullptr;
    QListWidget* m_listTutor = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void InstallAppHooks();
    void CreateControls();
    void FillList(ItemBarSection section);
    void AddName(ItemBarSection section);
    void PlaceSelected(ItemBarSection section);
    void ShowSection(ItemBarSection section, bool show);
    void MoveFocusOn(QWidget* from);
    void PaintLabels();
    QString CurrentKind() const;
    bool AnyTimetableOpen() const;
    ItemBarShownSections ShownSections() const;

    QWidget* m_face = nullptr;   // holds the controls and carries the painted labels
    CItemBarPlacement m_placement;
    std::vector<ItemBarLabelPlace> m_labelPlaces;   // where the last layout put the labels
};
