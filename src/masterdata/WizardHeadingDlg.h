#pragma once
// The panel across the top of the setup wizard: the name of the page shown in large blue
// letters beside the program's icon, over an etched line.
#include <QWidget>

class CTextLabel;

class CWizardHeadingDlg : public QWidget {
    Q_OBJECT
public:
    explicit CWizardHeadingDlg(QWidget* parent = nullptr);

    bool OnInitDialog();
    // Arial, 18, bold, blue, then the text.
    void SetHeading(const QString& text);
    QString Heading() const;

    CTextLabel* m_lblHeading;   // 1182
};
