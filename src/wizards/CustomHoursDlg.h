#pragma once
// Custom Hours dialog: the user lists times, kept in the order of the day; each two
// neighbouring times make a period of a new hour group, whose title is built from a start
// and an end time.
#include <QDialog>

class CTimePicker;
class QListWidget;

class CCustomHoursDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCustomHoursDlg(QWidget* parent = nullptr);

    // The title part of one picker text: "9:00:AM" gives "9:00 AM", "10:30:PM" "10:30 PM".
    static QString TitlePart(const QString& pickerText);
    // A period's name from two listed times: a blank, from, " - ", to.
    static QString PeriodName(const QString& from, const QString& to);

    void OnAddHour();
    void OnRemoveHour();
    void accept() override;   // OK: stores the group, or says why not and stays open

    QString m_strGroupTitle;
    CTimePicker* m_pickerHour;   // 1159
    CTimePicker* m_pickerEnd;    // 1027
    CTimePicker* m_pickerStart;  // 1026
    QListWidget* m_listHours;    // 1094

private:
    CTimePicker* MakePicker(QWidget* parent);
    // The row a time goes to so that the list runs from the earliest time to the latest.
    int RowFor(const QString& time) const;
    bool StoreGroup();
};
