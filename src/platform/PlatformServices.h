#pragma once
// The one seam between the program and the desktop: every message box, file, folder,
// colour and font dialog, the clock and the URL opener go through here. The program
// installs the Qt implementation; tests install a recording fake.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QObject;

namespace Platform {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString caption = QStringLiteral("Skedra");
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QObject* owner = nullptr;   // the window that owns the box (a QWidget), or none
};

struct FileDialogRequest {
    QString title;
    QString filter;          // Qt filter text, e.g. "Access Database (Skedra.mdb)"
    QString initialPath;     // folder or file offered first
    QString defaultSuffix;   // appended by save dialogs when the name has none
    QObject* owner = nullptr;
};

// Result of a folder dialog, as the folder browser reports it: 0 cancelled,
// 1 the item has no file-system path, 2 the path holds the chosen folder.
struct FolderResult {
    int code = 0;
    QString path;
};

struct FontChoice {
    QString face;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    uint32_t color = 0;   // 0x00BBGGRR
};

class Services {
public:
    virtual ~Services() = default;

    virtual Answer ShowMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFileName(const FileDialogRequest& request) = 0;
    // Opens in startFolder (the user's home folder when it is empty).
    virtual FolderResult BrowseFolder(const QString& title, const QString& startFolder, QObject* owner) = 0;
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial, QObject* owner) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, QObject* owner) = 0;
    // A masked text box; the answer is kept in memory only.
    virtual std::optional<QString> AskPassword(const QString& prompt, QObject* owner) = 0;
    virtual QDateTime Now() = 0;
    virtual bool OpenUrl(const QString& url) = 0;
    // Where the pointer is, in global coordinates (the grid's auto-scroll reads it).
    virtual std::optional<std::pair<int, int>> CursorPos() { return std::nullopt; }
};

// The installed services; never null once the program or a test has installed one.
Services& Get();
// Installs the services and returns the previous ones (not owned).
Services* Install(Services* services);

// Shorthands for the common boxes.
Answer Message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
               QObject* owner = nullptr, const QString& caption = QStringLiteral("Skedra"));
inline Answer Ask(const QString& text, QObject* owner = nullptr)
{
    return Message(text, Icon::Question, Buttons::YesNo, owner);
}

}  // namespace Platform
