#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cNativeToolbarItem.h"

namespace zebUI {

class cToolbarSpacer;

// The peer of a toolbar spacer: the kit's standard space, flexible space or separator item.
class cNativeToolbarSpacer : public cNativeToolbarItem
{
public:
    ZEB_DECLARE_CLASS(cNativeToolbarSpacer)

    explicit cNativeToolbarSpacer(cToolbarSpacer* spacer);
    ~cNativeToolbarSpacer() override;

protected:
    // Under the standard identifier of its kind; none for another kind.
    std::shared_ptr<zebPlatform::KitToolbarItem> createToolbarItem(const zebCore::cString* identifier) override;
};

} // namespace zebUI
