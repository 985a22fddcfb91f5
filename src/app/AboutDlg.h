#pragma once
// "About Skedra" in its two modes: the version text (program name, rights, build date and
// number, legal notice) or the people who made the program, scrolling in the credits
// control, over the links to the maker's and the product's web sites.
#include <QDialog>
#include <QString>
#include <cstdint>

class CCreditsCtrl;
class CHandCursorLink;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode { CreditsMode = 0, VersionMode = 1 };

    // Takes its mode from the application's About mode (the version text when there is none).
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The program's product version as "%d.%d.%d.%d".
    static QString GetVersionString();
    // The four 16-bit numbers of a version's most and least significant halves.
    static QString FormatVersion(uint32_t mostSignificant, uint32_t leastSignificant);
    static QString CreditsText(int mode);

    static const char* const kMakerSite;
    static const char* const kProductSite;

    int Mode() const { return m_nMode; }

    CHandCursorLink* m_lnkProductSite = nullptr;
    CHandCursorLink* m_lnkMakerSite = nullptr;
    CCreditsCtrl* m_ctlCredits = nullptr;

protected:
    bool OnInitDialog();

private:
    void CreateControls();

    int m_nMode = VersionMode;
};
