#pragma once
// The dialogs of a measured run: every box is answered at once and remembered, so that a
// run can tell that nothing went wrong; the clock stands still.
#include "platform/PlatformServices.h"

#include <QStringList>

class QuietServices final : public Platform::Services {
public:
    QuietServices() : m_previous(Platform::Install(this)) {}
    ~QuietServices() override { Platform::Install(m_previous); }

    QStringList shown;   // the text of every box

    Platform::Answer ShowMessage(const Platform::MessageRequest& request) override
    {
        shown << request.text;
        return Platform::Answer::Ok;
    }
    std::optional<QString> OpenFileName(const Platform::FileDialogRequest&) override { return {}; }
    std::optional<QString> SaveFileName(const Platform::FileDialogRequest&) override { return {}; }
    Platform::FolderResult BrowseFolder(const QString&, const QString&, QObject*) override { return {}; }
    std::optional<uint32_t> ChooseColor(uint32_t, QObject*) override { return {}; }
    std::optional<Platform::FontChoice> ChooseFont(const Platform::FontChoice&, QObject*) override { return {}; }
    std::optional<QString> AskPassword(const QString&, QObject*) override { return {}; }
    QDateTime Now() override { return QDateTime(QDate(2026, 3, 9), QTime(8, 0)); }
    bool OpenUrl(const QString&) override { return false; }

private:
    Platform::Services* m_previous;
};
