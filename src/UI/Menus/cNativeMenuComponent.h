#pragma once

#include <memory>
#include <string>

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuComponentListener.h"

namespace zebPlatform {
class KitMenu;
struct KitMenuItem;
} // namespace zebPlatform

namespace zebUI {

class cMenuComponent;

// The peer of a menu component: the kit menu item that shows it in its parent's kit menu,
// made when the component is about to become displayable with a parent and a text, and taken
// out of that menu when it is about to stop being displayable. It follows its model's
// displayable value (vetoable) and text. Peers run on the thread that changes their model; the
// kit objects they make belong to the main thread.
class cNativeMenuComponent : public cMenuComponentListener
{
public:
    ZEB_DECLARE_CLASS(cNativeMenuComponent)

    explicit cNativeMenuComponent(cMenuComponent* component);
    ~cNativeMenuComponent() override;

    const std::shared_ptr<zebPlatform::KitMenuItem>& getNativeItem() const { return mNativeItem; }
    void setNativeItem(std::shared_ptr<zebPlatform::KitMenuItem> item) { mNativeItem = std::move(item); }
    // The model's text with each single "&" (a mnemonic mark) taken out and each "&&" shown as
    // one "&"; empty without a model or text.
    std::string getMenuTitle() const;

    bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) override;
    void menuTextChanged(zebCore::cPropertyChangeEvent* event) override;

protected:
    // True for an event whose new value is a boolean holding true.
    static bool isShowing(const zebCore::cPropertyChangeEvent* event);
    // Refuses to show a component that has no model, parent or text.
    bool refusesToShow(const zebCore::cPropertyChangeEvent* event) const;
    // The kit menu of the parent's peer, or null.
    std::shared_ptr<zebPlatform::KitMenu> getParentNativeMenu() const;
    // Takes the native item out of the menu when it is there.
    void removeNativeItemFrom(zebPlatform::KitMenu* menu) const;

private:
    std::shared_ptr<zebPlatform::KitMenuItem> mNativeItem;
};

} // namespace zebUI
