/*
 * Runs CFolderBrowser against a scripted folder dialog. Each case queues one answer in
 * FakeServices, sets a title, calls Browse and then compares the result code, the path buffer, the
 * display name and the title that the dialog received. Browse gives 0 for a cancelled dialog, 1
 * when no path can be handed over and 2 when a path was written. A second test covers how SetTitle
 * stores its text.
 */
#include "app/FolderBrowser.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace {

struct BrowseCase {
    const char* name;
    Platform::FolderResult answer;
    // When false, Browse gets a null path pointer. A good answer from the dialog then still comes
    // back as 1, with the display name left empty.
    bool withBuffer;
    int result;
    QString path;
    QString displayName;
};

}  // namespace

TEST(FolderBrowser, KeepsTheThreeResultsApart)
{
    const QString odd = QString::fromUtf8("/srv/Sch\u00f6ol's backups/\u5b66\u6821 2026");
    const BrowseCase cases[] = {
        {"cancelled", {0, {}}, true, 0, {}, {}},
        {"no file-system path", {1, {}}, true, 1, {}, {}},
        {"a path", {2, "/srv/backups"}, true, 2, "/srv/backups", "backups"},
        {"spaces, apostrophe, unicode", {2, odd}, true, 2, odd, QString::fromUtf8("\u5b66\u6821 2026")},
        {"the root", {2, "/"}, true, 2, "/", "/"},
        {"no path buffer", {2, "/srv/backups"}, false, 1, {}, {}},
    };
    for (const auto& c : cases) {
        FakeServices fake;
        // The answer has to be queued before Browse runs, because the fake dialog takes it from
        // this list.
        fake.folders.push_back(c.answer);
        CFolderBrowser browser;
        browser.SetTitle("Select the Backup Folder");
        QString path;
        EXPECT_EQ(browser.Browse(nullptr, c.withBuffer ? &path : nullptr), c.result) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
        EXPECT_EQ(browser.m_szDisplayName, c.displayName) << c.name;
        // The fake is new for each case, so exactly one title here also shows that the dialog was
        // opened once, even when no path buffer was given.
        EXPECT_EQ(fake.folderTitles, QStringList{"Select the Backup Folder"}) << c.name;
    }
}

TEST(FolderBrowser, TitleIsCutTo259CharactersAndANullTitleChangesNothing)
{
    CFolderBrowser browser;
    EXPECT_EQ(browser.m_nFlags, 0);
    EXPECT_TRUE(browser.m_szTitle.isEmpty());
    browser.SetTitle(QString(300, 'x'));
    EXPECT_EQ(browser.m_szTitle, QString(259, 'x'));
    // A null QString leaves the stored title alone, whereas the empty but non-null string below
    // clears it. A plain isEmpty() test in SetTitle could not tell the two apart.
    browser.SetTitle(QString());
    EXPECT_EQ(browser.m_szTitle, QString(259, 'x'));
    browser.SetTitle("");
    EXPECT_TRUE(browser.m_szTitle.isEmpty());
}
