#pragma once

#include <memory>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Math/Rectangles/cRectangle.h"
#include "UI/Menus/cToolbarItemListener.h"

namespace zebPlatform {
class KitPicture;
class KitToolbarItem;
} // namespace zebPlatform

namespace zebUI {

class cToolbarDisplayMode;
class cToolbarItem;

// The peer of a toolbar entry: the kit toolbar item that shows it, made with a fresh "ZEB_"
// identifier each time the native toolbar is built, within the entry's size limits and with
// its title as label; it follows the title and the tool tip. The concrete peers make the items.
class cNativeToolbarItem : public cToolbarItemListener
{
public:
    ZEB_DECLARE_CLASS(cNativeToolbarItem)

    explicit cNativeToolbarItem(cToolbarItem* item);
    ~cNativeToolbarItem() override;

    // Builds the kit item (null when the peer makes none) and keeps it.
    std::shared_ptr<zebPlatform::KitToolbarItem> createNativeItem();
    const std::shared_ptr<zebPlatform::KitToolbarItem>& getNativeItem() const { return mNativeItem; }
    const zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    // A new rectangle of the item in its window, or null while there is no kit item.
    zebMath::cRectangle<int>* getBounds() const;

    // The toolbar display mode published by the toolbars, or null.
    static const cToolbarDisplayMode* getCurrentDisplayMode();
    // The bundle image of the name (with "Small" for the small one), or else the one whose name
    // also ends in "Template"; null when there is neither.
    static std::shared_ptr<const zebPlatform::KitPicture> getImageNamed(const zebCore::cString& name, bool small);

    void titleChanged(zebCore::cPropertyChangeEvent* event) override;
    void toolTipChanged(zebCore::cPropertyChangeEvent* event) override;

protected:
    // A new kit item of the identifier.
    virtual std::shared_ptr<zebPlatform::KitToolbarItem> createToolbarItem(const zebCore::cString* identifier) = 0;

private:
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    std::shared_ptr<zebPlatform::KitToolbarItem> mNativeItem;
};

} // namespace zebUI
