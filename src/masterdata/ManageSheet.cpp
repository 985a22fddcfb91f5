/*
 * Puts the four manage pages into one tabbed sheet, with the requested kind as the first tab.
 * PageOrder gives the tab sequence, CreatePage makes the page for each kind, and Run owns the
 * pages while it shows the sheet modally or hands it to a callback.
 */
#include "masterdata/ManageSheet.h"

#include "masterdata/ManageClassPage.h"
#include "masterdata/ManageRoomPage.h"
#include "masterdata/ManageSubjectPage.h"
#include "masterdata/ManageTutorPage.h"
#include "masterdata/MasterDataMessages.h"
#include "wizards/PropertySheet.h"

#include <memory>
#include <vector>

namespace ManageSheet {

const char* const kCaption = "Manage Tutor, Class, Room, Subject";

QList<ItemBarSection> PageOrder(ItemBarSection first)
{
    using S = ItemBarSection;
    // Each sequence holds all four kinds once and starts with the requested one: Room gives Room,
    // Subject, Tutor, Class.
    switch (first) {
    case S::Class: return {S::Class, S::Subject, S::Room, S::Tutor};
    case S::Room: return {S::Room, S::Subject, S::Tutor, S::Class};
    case S::Subject: return {S::Subject, S::Room, S::Tutor, S::Class};
    case S::Tutor: break;
    }
    return {S::Tutor, S::Subject, S::Room, S::Class};
}

// The page is created without a parent, so the caller owns it and must destroy it.
CManagePage* CreatePage(ItemBarSection kind)
{
    switch (kind) {
    case ItemBarSection::Class: return new CManageClassPage;
    case ItemBarSection::Room: return new CManageRoomPage;
    case ItemBarSection::Subject: return new CManageSubjectPage;
    case ItemBarSection::Tutor: break;
    }
    return new CManageTutorPage;
}

void Run(QWidget* parent, ItemBarSection first, const std::function<void(CPropertySheet&)>& whileShown)
{
    try {
        // The pages are destroyed after the sheet, which hands them back as it goes.
        std::vector<std::unique_ptr<CManagePage>> pages;
        CPropertySheet sheet(QString::fromUtf8(kCaption), parent);
        for (ItemBarSection kind : PageOrder(first)) {
            pages.emplace_back(CreatePage(kind));
            sheet.AddPage(pages.back().get());
        }
        // With a callback the sheet is shown without a modal loop and lives only until the
        // callback returns, so the callback must not keep the reference.
        if (whileShown) {
            sheet.show();
            whileShown(sheet);
            return;
        }
        sheet.DoModal();
    } catch (...) {
        MasterDataMessages::AppMessage(QStringLiteral("Unknown Error"));
    }
}

}  // namespace ManageSheet
