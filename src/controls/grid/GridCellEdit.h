#pragma once
// The edit box laid over a cell while its text is edited in place. It reports the
// text to the grid when the edit ends and then deletes itself.
#include <QLineEdit>

class CGridCtrl;

class CGridCellEdit : public QLineEdit {
    Q_OBJECT

public:
    CGridCellEdit(CGridCtrl* pParent, const QRect& rect, Qt::Alignment dwStyle, int nID, int nRow,
                  int nColumn, const QString& sInitText, unsigned nFirstChar);
    ~CGridCellEdit() override;

    void EndEdit();
    // The grid is going away: close without reporting.
    void Detach();
    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    unsigned LastKey() const { return m_nLastChar; }
    bool ExitOnArrows() const { return m_bExitOnArrows; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void LeaveWith(unsigned key);
    void GrowToText();

    CGridCtrl* m_pGrid;
    int m_nID;
    int m_nRow;
    int m_nColumn;
    QString m_sInitText;
    unsigned m_nLastChar = 0;
    bool m_bExitOnArrows;
    QRect m_Rect;
    bool m_bEnding = false;
};
