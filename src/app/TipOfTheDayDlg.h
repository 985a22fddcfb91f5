#pragma once
// "Tip of the Day": one tip of the tips file at a time, a check box that decides whether
// tips come at start-up, and Next Tip. The place in the file is kept between runs and
// starts again at the first tip when the file is written anew.
#include "app/TipsFile.h"

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

class CTipOfTheDayDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTipOfTheDayDlg(QWidget* parent = nullptr, const QString& tipsPath = CTipsFile::DefaultPath());
    ~CTipOfTheDayDlg() override;   // keeps the place in the file for the next time

    void OnNextTip();
    // Close: keeps the check box's choice and hands the keyboard to the item bar.
    void OnOK();
    void accept() override { OnOK(); }
    void GetNextTipString(QString& next);
    // The rectangle the tip area fills white, the picture at its top left corner.
    QRect TipAreaRect() const;
    static QPixmap LightBulb();

    bool m_bStartup = true;
    QString m_strTip;
    std::unique_ptr<CTipsFile> m_pStream;   // none when the tips file did not open

    QWidget* m_wndTipArea = nullptr;        // the white area
    QLabel* m_lblTip = nullptr;
    QCheckBox* m_chkStartup = nullptr;
    QPushButton* m_btnNextTip = nullptr;
    QPushButton* m_btnClose = nullptr;

protected:
    // true moves the controls' values into the members, false the members into the controls.
    void DoDataExchange(bool saveAndValidate);
    bool OnInitDialog();
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void OpenTipsFile(const QString& path, qint64 position);
};
