#pragma once
// Custom Days dialog: the user builds a named list of day labels, stored as a day group.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;

class CCustomDaysDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCustomDaysDlg(QWidget* parent = nullptr);

    // The 49 labels the day box offers, "WK 1 Sun" to "WK 7 Sat".
    static QStringList DayLabels();

    void OnAddDay();
    void OnRemoveDay();
    void accept() override;   // OK: stores the group, or says why not and stays open
    bool InsertDayGroup();
    int GetNewDayGroupId();
    bool InsertDayGroupItems();

    int m_nNewGroupId = 0;
    QString m_strGroupTitle;
    QComboBox* m_comboDay;   // 1138
    QListWidget* m_listDays; // 1114
    QLineEdit* m_editTitle;  // 1111

private:
    bool StoreGroup();
};
