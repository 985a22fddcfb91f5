/*
 * Shows one tip at a time in a fixed-size dialog and carries the place in the file from one run to
 * the next. The constructor registers the texts, builds the controls, opens the file at the stored
 * place and fills the controls last, because the first tip and the state of the Next Tip button
 * depend on the file. Pressing Next Tip reads on; closing stores the check box, the destructor the
 * position. An empty m_pStream stands for a file that did not open.
 */
#include "app/TipOfTheDayDlg.h"

#include "app/AppHooks.h"
#include "app/ProgramResources.h"
#include "app/SkedraApp.h"
#include "data/Setting.h"
#include "data/SqlText.h"
#include "platform/PlatformServices.h"
#include "resource.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <climits>

namespace {

// "StartUp" is 0 when tips are shown at start-up: the inverse of the check box.
const Setting<int> kTipStartUp{"Tip", "StartUp", 0};
const Setting<int> kTipFilePos{"Tip", "FilePos", 0};
const Setting<QString> kTipTimeStamp{"Tip", "TimeStamp", QString()};

constexpr QSize kDialogSize(440, 260);
constexpr QRect kTipArea(12, 12, 310, 200);
constexpr int kButtonLeft = 334;
constexpr int kButtonWidth = 94;
constexpr int kTextGap = 8;

void RegisterTipStrings()
{
    RegisterStringResource(IDS_TIP_DID_YOU_KNOW, QStringLiteral("Did you know..."));
    RegisterStringResource(IDS_TIP_FILE_ABSENT, QStringLiteral("Tips file does not exist in the prescribed directory"));
    RegisterStringResource(IDS_TIP_FILE_TROUBLE, QStringLiteral("Trouble reading the tips file"));
}

QPushButton* MakeButton(const QString& text, int top, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(kButtonLeft, top, kButtonWidth, 26);
    return button;
}

}  // namespace

CTipOfTheDayDlg::CTipOfTheDayDlg(QWidget* parent, const QString& tipsPath) : QDialog(parent)
{
    RegisterTipStrings();
    CreateControls();
    m_bStartup = kTipStartUp.Read() == 0;
    OpenTipsFile(tipsPath, kTipFilePos.Read());
    OnInitDialog();
}

CTipOfTheDayDlg::~CTipOfTheDayDlg()
{
    // If the file did not open, the stored place is left alone for a later run. The position has
    // 64 bits and the setting is an int, so a larger value is cut to INT_MAX instead of wrapping
    // to a negative one.
    if (m_pStream)
        kTipFilePos.Write(static_cast<int>(qMin<qint64>(m_pStream->Position(), INT_MAX)));
}

void CTipOfTheDayDlg::OpenTipsFile(const QString& path, qint64 position)
{
    m_pStream = std::make_unique<CTipsFile>();
    if (!m_pStream->Open(path)) {
        m_pStream.reset();
        m_strTip = LoadStringResource(IDS_TIP_FILE_ABSENT);
        return;
    }
    const QString stamp = m_pStream->TimeStamp();
    // The stored position is a byte offset into the text that had the stored stamp. In a file
    // written since, it could point into the middle of another line, so reading starts again at 0.
    if (stamp != kTipTimeStamp.Read()) {
        kTipTimeStamp.Write(stamp);
        position = 0;
    }
    if (!m_pStream->Seek(position))
        Platform::Message(LoadStringResource(IDS_TIP_FILE_TROUBLE), Platform::Icon::None, Platform::Buttons::Ok, this);
    GetNextTipString(m_strTip);
}

void CTipOfTheDayDlg::CreateControls()
{
    setObjectName(QStringLiteral("TipOfTheDay"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setFixedSize(kDialogSize);

    m_wndTipArea = new QWidget(this);
    m_wndTipArea->setObjectName(QStringLiteral("tipArea%1").arg(IDC_TIP_AREA));
    m_wndTipArea->setGeometry(kTipArea);

    const QPixmap bulb = LightBulb();
    m_lblTip = new QLabel(m_wndTipArea);
    m_lblTip->setObjectName(QStringLiteral("tipString%1").arg(IDC_TIP_STRING));
    // Without this QLabel guesses the format, and a tip containing HTML tags would lose them to
    // rich text.
    m_lblTip->setTextFormat(Qt::PlainText);
    m_lblTip->setWordWrap(true);
    m_lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a 32 by 32 picture the label starts at 40, 40 inside the tip area and is 262 wide and
    // 152 high, which leaves 8 free at the right and at the bottom.
    m_lblTip->setGeometry(bulb.width() + kTextGap, bulb.height() + kTextGap,
                          kTipArea.width() - bulb.width() - 2 * kTextGap, kTipArea.height() - bulb.height() - 2 * kTextGap);
    QPalette white = m_lblTip->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_lblTip->setPalette(white);
    m_lblTip->setAutoFillBackground(true);

    m_chkStartup = new QCheckBox(QStringLiteral("&Show Tips on StartUp"), this);
    m_chkStartup->setObjectName(QStringLiteral("startup%1").arg(IDC_TIP_STARTUP));
    m_chkStartup->setGeometry(kTipArea.left(), kTipArea.bottom() + 14, kTipArea.width(), 24);

    m_btnNextTip = MakeButton(QStringLiteral("&Next Tip"), kTipArea.top(), this);
    m_btnNextTip->setObjectName(QStringLiteral("nextTip%1").arg(IDC_NEXT_TIP));
    m_btnClose = MakeButton(QStringLiteral("&Close"), kTipArea.top() + 34, this);
    m_btnClose->setDefault(true);
    connect(m_btnNextTip, &QPushButton::clicked, this, &CTipOfTheDayDlg::OnNextTip);
    connect(m_btnClose, &QPushButton::clicked, this, &CTipOfTheDayDlg::OnOK);
}

QPixmap CTipOfTheDayDlg::LightBulb()
{
    InitProgramResources();
    return QPixmap(QStringLiteral(":/bitmaps/lightbulb.png"));
}

QRect CTipOfTheDayDlg::TipAreaRect() const { return m_wndTipArea->geometry(); }

void CTipOfTheDayDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_bStartup = m_chkStartup->isChecked();
        return;
    }
    m_chkStartup->setChecked(m_bStartup);
    m_lblTip->setText(m_strTip);
}

bool CTipOfTheDayDlg::OnInitDialog()
{
    DoDataExchange(false);
    if (!m_pStream)
        m_btnNextTip->setEnabled(false);
    return true;
}

void CTipOfTheDayDlg::GetNextTipString(QString& next)
{
    if (m_pStream)
        next = m_pStream->NextTip();
}

void CTipOfTheDayDlg::OnNextTip()
{
    GetNextTipString(m_strTip);
    // Only the tip changes: the check box keeps what the user made of it.
    m_lblTip->setText(m_strTip);
}

void CTipOfTheDayDlg::OnOK()
{
    DoDataExchange(true);
    // The base class is named because accept() is overridden to call OnOK; a plain accept() would
    // recurse without end. Escape runs reject() instead, so the check box is not stored then.
    QDialog::accept();
    kTipStartUp.Write(m_bStartup ? 0 : 1);
    if (CSkedraApp* app = CSkedraApp::Instance())
        AppHooks::FocusItemBarSubject(*app);
}

void CTipOfTheDayDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QRect area = TipAreaRect();
    // The tip area widget does not fill its own background, so the white painted here by its
    // parent shows through behind the label.
    painter.fillRect(area, Qt::white);
    const QPixmap bulb = LightBulb();
    painter.drawPixmap(area.topLeft(), bulb);
    QFont heading = font();
    heading.setBold(true);
    // pointSize() is -1 for a font sized in pixels; such a heading turns bold but keeps its size.
    if (heading.pointSize() > 0)
        heading.setPointSize(heading.pointSize() + 3);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    const QRect band(area.left() + bulb.width(), area.top(), area.width() - bulb.width(), qMax(bulb.height(), 1));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, LoadStringResource(IDS_TIP_DID_YOU_KNOW));
}
