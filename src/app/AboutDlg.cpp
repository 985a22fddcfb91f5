/*
 * Builds the About box with either version details or the list of contributors, plus two web
 * links. The constructor picks the mode, creates the controls, hands the credits control its text
 * and then sets up the links. That order matters, because the last two steps use pointers that
 * CreateControls fills in. The version text is put together from values fixed at compile time, so
 * nothing is read from disk for it.
 */
#include "app/AboutDlg.h"

#include "app/CreditsCtrl.h"
#include "app/ProgramResources.h"
#include "app/SkedraApp.h"
#include "controls/widgets/HandCursorLink.h"
#include "platform/ColorRef.h"
#include "platform/PlatformServices.h"
#include "resource.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

// Only the link's target. The address shown to the user is a separate text in CreateControls, so a
// change has to be made in both places.
const char* const CAboutDlg::kMakerSite = "https://www.velmora.example/";
const char* const CAboutDlg::kProductSite = "https://skedra.velmora.example/";

namespace {

// The build number: the project's version as the build gives it, up to four numbers.
const char kProjectVersion[] = SKEDRA_PROJECT_VERSION;

constexpr QSize kDialogSize(424, 292);
// The lower controls are placed from this rectangle's left and bottom edges, so making it taller
// pushes them down; kDialogSize must then grow too.
constexpr QRect kCreditsRect(96, 16, 312, 180);

const char kRights[] =
    "Copyright (C) Velmora\n"
    "All rights reserved.\n\n";

const char kLegalNotice[] =
    "\nWarning: this computer program is protected by copyright law and international treaties.\n"
    "Unauthorized reproduction or distribution of this program, or any portion of it, "
    "may result in severe civil and criminal penalties.\n";

// The tabs and carriage returns that open some lines go to CCreditsCtrl with the text. Tabs stand
// before the title lines, carriage returns before section headings and nothing before the entries,
// so keep that pattern when adding a section.
const char kPeople[] =
    "\tSkedra\n\n"
    "\tThe people who made it\n\n"
    "\rProduct design\n"
    "Velmora timetabling group\n\n"
    "\rProgramming\n"
    "Velmora desktop team\n\n"
    "\rDatabase and scheduling rules\n"
    "Velmora data team\n\n"
    "\rTesting\n"
    "Velmora quality team\n\n"
    "\rHelp and tips\n"
    "Velmora documentation team\n\n"
    "\rWith thanks to\n"
    "The colleges and schools who told us how they build their timetables\n";

struct LinkLook {
    const char* address;
    const char* tip;
};

// Gives both links the same colours, so they differ only in address and tip. The texts are turned
// into QStrings here, so look is needed only during the call.
void SetUpLink(CHandCursorLink& link, const LinkLook& look)
{
    link.SetUrl(QString::fromLatin1(look.address));
    link.EnableLinkToolTip(true);
    link.SetLinkToolTipText(QString::fromLatin1(look.tip));
    link.SetToolTipBkColor(RGBRef(0, 0, 0));
    link.SetToolTipTextColor(RGBRef(0, 255, 0));
    link.SetLinkColor(RGBRef(255, 0, 0));
    link.SetHoverColor(RGBRef(0, 0, 255));
    link.SetVisitedColor(RGBRef(0, 13, 0));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // Every mode other than CreditsMode falls back to VersionMode. With no application object,
    // m_nMode keeps its initial value.
    if (const CSkedraApp* app = CSkedraApp::Instance())
        m_nMode = app->m_nAboutMode == CreditsMode ? CreditsMode : VersionMode;
    CreateControls();
    m_ctlCredits->SetCredits(CreditsText(m_nMode));
    OnInitDialog();
}

QString CAboutDlg::FormatVersion(uint32_t mostSignificant, uint32_t leastSignificant)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(mostSignificant >> 16)
        .arg(mostSignificant & 0xFFFF)
        .arg(leastSignificant >> 16)
        .arg(leastSignificant & 0xFFFF);
}

QString CAboutDlg::GetVersionString()
{
    const QStringList parts = QString::fromLatin1(kProjectVersion).split(QLatin1Char('.'));
    uint32_t numbers[4] = {0, 0, 0, 0};
    // Each number has only 16 bits in the packed form; without the mask a larger one would spill
    // into its neighbour.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        numbers[i] = parts.at(i).toUInt() & 0xFFFF;
    return FormatVersion((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]);
}

QString CAboutDlg::CreditsText(int mode)
{
    if (mode == CreditsMode)
        return QString::fromLatin1(kPeople);
    // The "3.1" here is fixed text, while the build number follows the project version, so a new
    // release needs an edit here. Date and time are those of compiling this source file, not of
    // linking the program.
    return QStringLiteral("\tSkedra Ver 3.1\n\n") + QString::fromLatin1(kRights)
        + QStringLiteral("\r\rLast compiled on %1 at %2\n\n").arg(QStringLiteral(__DATE__), QStringLiteral(__TIME__))
        + QStringLiteral("\rBuild No: %1\n").arg(GetVersionString()) + QString::fromLatin1(kLegalNotice);
}

void CAboutDlg::CreateControls()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Skedra"));
    setFixedSize(kDialogSize);

    // Comes before the picture is loaded, as a ":/" path resolves only once its resources are
    // registered.
    InitProgramResources();
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/icons/skedra.png")));
    picture->setGeometry(16, 16, 64, 64);

    m_ctlCredits = new CCreditsCtrl(this);
    m_ctlCredits->setObjectName(QStringLiteral("credits%1").arg(IDC_CREDITS));
    m_ctlCredits->setGeometry(kCreditsRect);

    auto* visit = new QLabel(QStringLiteral("Visit"), this);
    visit->setTextFormat(Qt::PlainText);
    // QRect::bottom() is the last row inside the rectangle, 16 + 180 - 1 = 195, so the link row
    // starts at 207.
    const int linkTop = kCreditsRect.bottom() + 12;
    visit->setGeometry(kCreditsRect.left(), linkTop, visit->sizeHint().width(), 22);
    m_lnkMakerSite = new CHandCursorLink(QStringLiteral("www.velmora.example"), this);
    m_lnkMakerSite->setObjectName(QStringLiteral("makerSite%1").arg(IDC_MAKER_SITE));
    m_lnkMakerSite->SetControlId(IDC_MAKER_SITE);
    m_lnkMakerSite->setGeometry(visit->geometry().right() + 6, linkTop, m_lnkMakerSite->sizeHint().width(), 22);

    auto* etched = new QFrame(this);
    etched->setFrameShape(QFrame::HLine);
    etched->setFrameShadow(QFrame::Sunken);
    etched->setGeometry(16, linkTop + 30, kDialogSize.width() - 32, 4);

    m_lnkProductSite = new CHandCursorLink(QStringLiteral("Skedra Website"), this);
    m_lnkProductSite->setObjectName(QStringLiteral("productSite%1").arg(IDC_PRODUCT_SITE));
    m_lnkProductSite->SetControlId(IDC_PRODUCT_SITE);
    m_lnkProductSite->setGeometry(16, linkTop + 46, m_lnkProductSite->sizeHint().width(), 22);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(kDialogSize.width() - 96, linkTop + 42, 80, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs both links to exist already. An exception during their setup is reported in a message box
// and turned into false, so it does not leave the constructor.
bool CAboutDlg::OnInitDialog()
{
    try {
        SetUpLink(*m_lnkMakerSite, {kMakerSite, "Click here to go to Velmora Website"});
        SetUpLink(*m_lnkProductSite, {kProductSite, "Click here to go to Skedra Product Website"});
        return true;
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, this);
        return false;
    }
}
