#pragma once
// "Replace with": the kind of item to replace in a timetable and the two names, the one
// to find and its replacement, chosen from the kind's master list.
#include "model/TimetableKind.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

enum class MasterTable;
class QComboBox;
class QListWidget;
class QPushButton;

class CReplaceDlg : public QDialog {
    Q_OBJECT
public:
    // The kinds offered follow the kind of the timetable being edited (none offers none).
    explicit CReplaceDlg(std::optional<TimetableKind> timetableKind, QWidget* parent = nullptr);

    // The kinds that can be replaced in a timetable of this kind, in the order offered;
    // the timetable's own kind never is.
    static QStringList KindsFor(std::optional<TimetableKind> timetableKind);
    // The refusal of a name chosen in both lists: replacing it by itself changes nothing.
    static QString SameNameText();

    bool OnInitDialog(std::optional<TimetableKind> timetableKind);
    // Fills both lists with the names of the chosen kind.
    void OnSelchangeKind();
    void OnFindAndReplace();

    QString m_strKind;
    QString m_strFind;
    QString m_strReplace;

    QComboBox* KindCombo() const { return m_comboKind; }
    QListWidget* FindList() const { return m_listFind; }
    QListWidget* ReplaceList() const { return m_listReplace; }
    QPushButton* OkButton() const { return m_btnOk; }

private:
    void FillNameLists(MasterTable table);

    QComboBox* m_comboKind;
    QListWidget* m_listFind;
    QListWidget* m_listReplace;
    QPushButton* m_btnOk;
};
