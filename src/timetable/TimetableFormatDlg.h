#pragma once
// "Timetable Format": font, size and text colour of the row headers, the column headers
// and the periods of the current timetable. Changes are kept in the dialog until OK, which
// stores all three in the timetable's row and restyles the open grid.
#include "app/AppRecords.h"
#include "platform/ColorRef.h"

#include <QDialog>
#include <QString>

class CColorButton;
class QComboBox;
class QListWidget;

class CTimetableFormatDlg : public QDialog {
    Q_OBJECT
public:
    // The command of the main window: runs the dialog over the current timetable.
    static void Run(QWidget* parent);

    explicit CTimetableFormatDlg(QWidget* parent = nullptr);

    bool OnInitDialog();
    void OnSelchangeElementList();
    void OnSelchangeFontOrSize();
    void OnColor();
    void OnOK();

    // Reads the three records; true when the current timetable has a row.
    bool LoadElementStyles();
    void ApplyControlsToElement();

    // Row headers, column headers, periods, in the order of the list.
    static constexpr int kElementCount = 3;
    ElementStyle m_styles[kElementCount];
    COLORREF m_crCurrent = 0;

    QListWidget* m_listElements;
    QComboBox* m_comboFont;
    QComboBox* m_comboSize;
    CColorButton* m_btnColor;

private:
    ElementStyle* FindStyle(const QString& element);
    void StoreStyles();
    void RestyleActiveGrid();
};
