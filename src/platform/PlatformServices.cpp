/*
 * Routes each desktop request through one replaceable pointer, g_services. It starts at a silent
 * built-in object, so Get has something to return before Install is called.
 */
#include "platform/PlatformServices.h"

namespace Platform {
namespace {

// Stands in until the program or a test installs real services: answers every
// question with its safest reply and shows nothing.
class NullServices final : public Services {
public:
    Answer ShowMessage(const MessageRequest& r) override
    {
        // The reply is a button the box would have had: YesNo has no Cancel, so it gets No, while
        // OkCancel, YesNoCancel and RetryCancel fall to Cancel.
        switch (r.buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    std::optional<QString> OpenFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest&) override { return std::nullopt; }
    // An empty FolderResult has code 0, which callers read as cancelled.
    FolderResult BrowseFolder(const QString&, const QString&, QObject*) override { return {}; }
    std::optional<uint32_t> ChooseColor(uint32_t, QObject*) override { return std::nullopt; }
    std::optional<FontChoice> ChooseFont(const FontChoice&, QObject*) override { return std::nullopt; }
    std::optional<QString> AskPassword(const QString&, QObject*) override { return std::nullopt; }
    QDateTime Now() override { return QDateTime::currentDateTime(); }
    bool OpenUrl(const QString&) override { return false; }
};

NullServices g_null;
Services* g_services = &g_null;

}  // namespace

Services& Get() { return *g_services; }

// Ownership stays with the caller, so the installed object must outlive its use. Null brings back
// the built-in object, and the returned pointer may be that static object, so it must not be
// deleted.
Services* Install(Services* services)
{
    Services* previous = g_services;
    g_services = services ? services : &g_null;
    return previous;
}

Answer Message(const QString& text, Icon icon, Buttons buttons, QObject* owner, const QString& caption)
{
    MessageRequest r;
    r.text = text;
    r.caption = caption;
    r.icon = icon;
    r.buttons = buttons;
    r.owner = owner;
    return Get().ShowMessage(r);
}

}  // namespace Platform
