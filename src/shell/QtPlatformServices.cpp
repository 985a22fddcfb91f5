/*
 * Carries out the platform requests with Qt's modal dialogs and translates both ways: enums, owner
 * objects and packed colours go in as Qt types, and Qt's answers come back in the seam's terms. A
 * cancelled file, colour, font or password dialog comes back as an empty optional and a cancelled
 * folder dialog as code 0, so callers need not know how Qt marks a cancel.
 */
#include "shell/QtPlatformServices.h"

#include "platform/ColorRef.h"

#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace {

// Gives null for a null owner or one that isn't a widget, and the dialog then opens without a
// parent.
QWidget* OwnerWidget(QObject* owner) { return qobject_cast<QWidget*>(owner); }

QMessageBox::Icon ToQtIcon(Platform::Icon icon)
{
    switch (icon) {
    case Platform::Icon::Information: return QMessageBox::Information;
    case Platform::Icon::Warning: return QMessageBox::Warning;
    case Platform::Icon::Error: return QMessageBox::Critical;
    case Platform::Icon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ToQtButtons(Platform::Buttons buttons)
{
    switch (buttons) {
    case Platform::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Platform::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Platform::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Platform::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

Platform::Answer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Platform::Answer::Ok;
    case QMessageBox::Yes: return Platform::Answer::Yes;
    case QMessageBox::No: return Platform::Answer::No;
    case QMessageBox::Retry: return Platform::Answer::Retry;
    // Takes in Cancel itself and any code not listed above, so an unexpected result doesn't count
    // as consent.
    default: return Platform::Answer::Cancel;
    }
}

}  // namespace

Platform::Answer CQtPlatformServices::ShowMessage(const Platform::MessageRequest& request)
{
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, ToQtButtons(request.buttons),
                    OwnerWidget(request.owner));
    // Without this Qt would guess the format, and a message holding text that looks like HTML
    // would be drawn as markup.
    box.setTextFormat(Qt::PlainText);
    return FromQt(box.exec());
}

std::optional<QString> CQtPlatformServices::OpenFileName(const Platform::FileDialogRequest& request)
{
    const QString path = QFileDialog::getOpenFileName(OwnerWidget(request.owner), request.title,
                                                      request.initialPath, request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> CQtPlatformServices::SaveFileName(const Platform::FileDialogRequest& request)
{
    // Built as an object because the static getSaveFileName has no argument for a default suffix.
    QFileDialog dialog(OwnerWidget(request.owner), request.title, request.initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

Platform::FolderResult CQtPlatformServices::BrowseFolder(const QString& title, const QString& startFolder,
                                                         QObject* owner)
{
    const QString path = QFileDialog::getExistingDirectory(
        OwnerWidget(owner), title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    if (path.isEmpty())
        return {0, {}};
    return {2, path};
}

std::optional<uint32_t> CQtPlatformServices::ChooseColor(uint32_t initial, QObject* owner)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), OwnerWidget(owner));
    // Qt reports a cancel as an invalid colour. The test is on validity and not on the value,
    // since black is 0 and a real choice.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

std::optional<Platform::FontChoice> CQtPlatformServices::ChooseFont(const Platform::FontChoice& initial, QObject* owner)
{
    // QFont needs a point size above 0, so 0 or less becomes 10 while 12 stays 12.
    QFont font(initial.face, initial.pointSize > 0 ? initial.pointSize : 10);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, OwnerWidget(owner));
    if (!ok)
        return std::nullopt;
    // Starting from a copy of initial keeps its colour, which is not among the values taken from
    // the chosen font.
    Platform::FontChoice result = initial;
    result.face = chosen.family();
    result.pointSize = chosen.pointSize();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    return result;
}

std::optional<QString> CQtPlatformServices::AskPassword(const QString& prompt, QObject* owner)
{
    bool ok = false;
    const QString text = QInputDialog::getText(OwnerWidget(owner), QStringLiteral("Skedra"), prompt,
                                               QLineEdit::Password, QString(), &ok);
    // The flag, not the text, tells a cancel: an empty password confirmed with OK comes back as an
    // empty string, not as none.
    if (!ok)
        return std::nullopt;
    return text;
}

QDateTime CQtPlatformServices::Now() { return QDateTime::currentDateTime(); }

bool CQtPlatformServices::OpenUrl(const QString& url)
{
    const QUrl target(url);
    // An invalid address, such as an empty one, gives false without asking the desktop.
    return target.isValid() && QDesktopServices::openUrl(target);
}

std::optional<std::pair<int, int>> CQtPlatformServices::CursorPos()
{
    const QPoint p = QCursor::pos();
    return std::make_pair(p.x(), p.y());
}
