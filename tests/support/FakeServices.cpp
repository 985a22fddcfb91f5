/*
 * Answers the program's dialogs without a user: a request takes the front entry of the queue the
 * test filled for its kind, or a default once that queue is empty. The constructor installs the
 * object as the platform's services and keeps the ones it replaced, which the destructor puts
 * back. Fakes whose lifetimes overlap must therefore be destroyed in reverse order of creation.
 */
#include "support/FakeServices.h"

namespace {
template <typename T>
T Pop(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    // Moved out first, because pop_front destroys the element that front() refers to.
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

FakeServices::FakeServices() : m_previous(Platform::Install(this)) {}

FakeServices::~FakeServices() { Platform::Install(m_previous); }

QStringList FakeServices::Texts() const
{
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    return texts;
}

Platform::Answer FakeServices::ShowMessage(const Platform::MessageRequest& request)
{
    // Recorded before the hook runs, so onMessage already finds this box in LastText(). The answer
    // is taken last, so the hook can still queue one for it.
    messages << request;
    if (onMessage)
        onMessage(request);
    Platform::Answer fallback = Platform::Answer::Ok;
    if (request.buttons == Platform::Buttons::YesNo)
        fallback = Platform::Answer::No;
    else if (request.buttons != Platform::Buttons::Ok)
        fallback = Platform::Answer::Cancel;
    return Pop(answers, fallback);
}

std::optional<QString> FakeServices::OpenFileName(const Platform::FileDialogRequest& request)
{
    fileRequests << request;
    return Pop(openFiles, std::optional<QString>());
}

std::optional<QString> FakeServices::SaveFileName(const Platform::FileDialogRequest& request)
{
    fileRequests << request;
    return Pop(saveFiles, std::optional<QString>());
}

Platform::FolderResult FakeServices::BrowseFolder(const QString& title, const QString& startFolder, QObject*)
{
    folderTitles << title;
    folderStarts << startFolder;
    return Pop(folders, Platform::FolderResult{});
}

std::optional<uint32_t> FakeServices::ChooseColor(uint32_t initial, QObject*)
{
    colorStarts << initial;
    return Pop(colors, std::optional<uint32_t>());
}

std::optional<Platform::FontChoice> FakeServices::ChooseFont(const Platform::FontChoice&, QObject*)
{
    return Pop(fonts, std::optional<Platform::FontChoice>());
}

std::optional<QString> FakeServices::AskPassword(const QString& prompt, QObject*)
{
    passwordPrompts << prompt;
    return Pop(passwords, std::optional<QString>());
}

bool FakeServices::OpenUrl(const QString& url)
{
    openedUrls << url;
    return urlOpens;
}
