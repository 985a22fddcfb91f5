#pragma once
// Records every box and dialog the program shows and answers from a script.
#include "platform/PlatformServices.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

class FakeServices final : public Platform::Services {
public:
    FakeServices();
    ~FakeServices() override;

    // What was shown, in order.
    QList<Platform::MessageRequest> messages;
    QStringList Texts() const;
    QString LastText() const { return messages.isEmpty() ? QString() : messages.constLast().text; }
    void Clear() { messages.clear(); fileRequests.clear(); }

    // Scripted answers; when a queue is empty the box gets its default answer
    // (OK, or No for questions, Cancel otherwise) and dialogs are cancelled.
    std::deque<Platform::Answer> answers;
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<Platform::FolderResult> folders;
    std::deque<std::optional<uint32_t>> colors;
    std::deque<std::optional<Platform::FontChoice>> fonts;
    std::deque<std::optional<QString>> passwords;
    QList<Platform::FileDialogRequest> fileRequests;
    QStringList folderTitles;
    QStringList folderStarts;     // the folder each folder dialog opened in
    QList<uint32_t> colorStarts;  // the colour each colour dialog opened on
    QStringList openedUrls;
    QStringList passwordPrompts;
    bool urlOpens = true;
    QDateTime now = QDateTime(QDate(2026, 3, 9), QTime(10, 30, 15));
    std::optional<std::pair<int, int>> cursor;
    // Called when a box is shown, before it is answered (e.g. to look at the screen).
    std::function<void(const Platform::MessageRequest&)> onMessage;

    Platform::Answer ShowMessage(const Platform::MessageRequest& request) override;
    std::optional<QString> OpenFileName(const Platform::FileDialogRequest& request) override;
    std::optional<QString> SaveFileName(const Platform::FileDialogRequest& request) override;
    Platform::FolderResult BrowseFolder(const QString& title, const QString& startFolder, QObject* owner) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial, QObject* owner) override;
    std::optional<Platform::FontChoice> ChooseFont(const Platform::FontChoice& initial, QObject* owner) override;
    std::optional<QString> AskPassword(const QString& prompt, QObject* owner) override;
    QDateTime Now() override { return now; }
    bool OpenUrl(const QString& url) override;
    std::optional<std::pair<int, int>> CursorPos() override { return cursor; }

private:
    Platform::Services* m_previous;
};
