/*
 * Declares the Qt form of the platform services, which the program installs at its start and then
 * reaches through Platform::Get.
 */
#pragma once
// The desktop's own dialogs, clock and browser behind the platform seam.
#include "platform/PlatformServices.h"

// Has no fields, so it carries nothing over from one call to the next. Install takes no ownership:
// the object must outlive everything that still calls through the seam.
class CQtPlatformServices final : public Platform::Services {
public:
    Platform::Answer ShowMessage(const Platform::MessageRequest& request) override;
    std::optional<QString> OpenFileName(const Platform::FileDialogRequest& request) override;
    std::optional<QString> SaveFileName(const Platform::FileDialogRequest& request) override;
    Platform::FolderResult BrowseFolder(const QString& title, const QString& startFolder, QObject* owner) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial, QObject* owner) override;
    std::optional<Platform::FontChoice> ChooseFont(const Platform::FontChoice& initial, QObject* owner) override;
    std::optional<QString> AskPassword(const QString& prompt, QObject* owner) override;
    QDateTime Now() override;
    bool OpenUrl(const QString& url) override;
    std::optional<std::pair<int, int>> CursorPos() override;
};
