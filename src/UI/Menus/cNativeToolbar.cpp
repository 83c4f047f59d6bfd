/*
 * Builds a kit toolbar from the entries of a toolbar model and puts it in the model's window when
 * the model becomes displayable. Each change of the displayable value first takes the old toolbar
 * down; if the model is displayable, createNativeToolbar then collects kit items from the entries'
 * peers and gives them to a cMacToolbarDelegate, which answers the kit toolbar's requests. The
 * peer owns the delegate and shares the toolbar, but holds the window weakly.
 */
#include "UI/Menus/cNativeToolbar.h"

#include "Platform/Kit/KitWindow.h"
#include "UI/Menus/cNativeToolbarItem.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarItem.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cMacToolbarDelegate::cMacToolbarDelegate(cToolbar* toolbar)
    : mToolbar(toolbar)
{
}

void cMacToolbarDelegate::setToolbarItems(std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>> items)
{
    mToolbarItems = std::move(items);
}

std::shared_ptr<zebPlatform::KitToolbarItem> cMacToolbarDelegate::itemForItemIdentifier(const std::string& identifier,
                                                                                       bool)
{
    for (const auto& item : mToolbarItems)
        if (item->itemIdentifier() == identifier)
            return item;
    return nullptr;
}

std::vector<std::string> cMacToolbarDelegate::allowedItemIdentifiers()
{
    std::vector<std::string> identifiers;
    for (const auto& item : mToolbarItems)
        identifiers.push_back(item->itemIdentifier());
    return identifiers;
}

std::vector<std::string> cMacToolbarDelegate::defaultItemIdentifiers()
{
    // The default set equals the allowed set, so the toolbar starts with every item; the user
    // cannot rearrange it, as createNativeToolbar turns customization off.
    return allowedItemIdentifiers();
}

const char* const cNativeToolbar::IDENTIFIER = "ZEB_Toolbar";

cNativeToolbar::cNativeToolbar(cToolbar* toolbar)
{
    setToolbar(toolbar);
    setDisplayableListenerEnabled(true);
}

cNativeToolbar::~cNativeToolbar()
{
    setToolbar(nullptr);
}

std::shared_ptr<zebPlatform::KitToolbar> cNativeToolbar::createNativeToolbar()
{
    cToolbar* model = getToolbar();
    auto toolbar = std::make_shared<zebPlatform::KitToolbar>(IDENTIFIER);
    toolbar->setDisplayMode(zebPlatform::KitToolbarDisplayMode::ICON_AND_LABEL);
    toolbar->setSizeMode(model->getDisplayMode() == cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get()
                             ? zebPlatform::KitToolbarSizeMode::REGULAR
                             : zebPlatform::KitToolbarSizeMode::SMALL);
    toolbar->setAllowsUserCustomization(false);
    mDelegate = std::make_unique<cMacToolbarDelegate>(model);
    std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>> items;
    cToolbar::tItemList* entries = model->getItems();
    // Null entries, entries without a peer and peers that make no item are passed over, so the kit
    // toolbar can have fewer items than the model has entries.
    for (int i = 0; i < entries->size(); ++i)
        if (cNativeToolbarItem* peer = entries->get(i) != nullptr ? entries->get(i)->getNativeToolbarItem() : nullptr)
            if (std::shared_ptr<zebPlatform::KitToolbarItem> item = peer->createNativeItem())
                items.push_back(std::move(item));
    mDelegate->setToolbarItems(std::move(items));
    toolbar->setDelegate(mDelegate.get());
    return toolbar;
}

void cNativeToolbar::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    if (mNativeToolbar) {
        // The window may be gone by now, or may have been given another toolbar since; it is
        // cleared only if it still shows this one.
        if (std::shared_ptr<zebPlatform::KitWindow> window = mShownIn.lock(); window && window->toolbar() == mNativeToolbar)
            window->setToolbar(nullptr);
        mShownIn.reset();
        // The kit toolbar was given a bare pointer to mDelegate, and createNativeToolbar destroys
        // that delegate when it makes the next one. Anything still sharing the old toolbar must
        // not be left with the pointer.
        mNativeToolbar->setDelegate(nullptr);
        mNativeToolbar = nullptr;
    }
    cToolbar* model = getToolbar();
    if (model == nullptr || !model->getDisplayable()->get())
        return;
    mNativeToolbar = createNativeToolbar();
    // Shown in its window's band; a toolbar without a window is shown nowhere.
    cWindow* window = model->getWindow();
    auto* peer = window != nullptr ? dynamic_cast<cNativeWindow*>(window->getNativeComponent()) : nullptr;
    if (cMacWindow* kit = peer != nullptr ? peer->getNSWindow() : nullptr) {
        kit->setToolbar(mNativeToolbar);
        // Held weakly, so this peer does not keep a closed window alive.
        mShownIn = kit->weak_from_this();
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeToolbar, ZEB_NO_FACTORY, zebCore::cObject, zebUI::cToolbarListener)
