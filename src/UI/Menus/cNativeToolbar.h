#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Menus/cToolbarListener.h"

namespace zebPlatform {
class KitWindow;
}

namespace zebUI {

class cToolbar;

// The delegate of a native toolbar: it hands the kit toolbar the items the peers built, in the
// model's order, and finds each by its identifier.
class cMacToolbarDelegate : public zebPlatform::KitToolbarDelegate
{
public:
    explicit cMacToolbarDelegate(cToolbar* toolbar);

    const std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>>& toolbarItems() const { return mToolbarItems; }
    void setToolbarItems(std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>> items);

    // The first item of that identifier (the same object each time), or null.
    std::shared_ptr<zebPlatform::KitToolbarItem> itemForItemIdentifier(const std::string& identifier,
                                                                      bool willBeInsertedIntoToolbar) override;
    std::vector<std::string> allowedItemIdentifiers() override;
    std::vector<std::string> defaultItemIdentifiers() override;

private:
    cToolbar* mToolbar;
    std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>> mToolbarItems;
};

// The peer of a toolbar: a kit toolbar built afresh from the entries each time the model
// becomes displayable (icons and labels, regular for large icons, small otherwise), dropped
// when it stops being displayable.
class cNativeToolbar : public cToolbarListener
{
public:
    ZEB_DECLARE_CLASS(cNativeToolbar)
    static const char* const IDENTIFIER;

    explicit cNativeToolbar(cToolbar* toolbar);
    ~cNativeToolbar() override;

    const std::shared_ptr<zebPlatform::KitToolbar>& getNativeToolbar() const { return mNativeToolbar; }
    // A new kit toolbar with the items of the model's entries.
    std::shared_ptr<zebPlatform::KitToolbar> createNativeToolbar();

    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    std::shared_ptr<zebPlatform::KitToolbar> mNativeToolbar;
    std::unique_ptr<cMacToolbarDelegate> mDelegate;
    // The kit window that shows the kit toolbar.
    std::weak_ptr<zebPlatform::KitWindow> mShownIn;
};

} // namespace zebUI
