#include "UI/Menus/cNativeToolbarSpacer.h"

#include "Platform/Kit/KitToolbar.h"
#include "UI/Menus/cToolbarSpacer.h"

namespace zebUI {

cNativeToolbarSpacer::cNativeToolbarSpacer(cToolbarSpacer* spacer)
    : cNativeToolbarItem(spacer)
{
}

cNativeToolbarSpacer::~cNativeToolbarSpacer() = default;

std::shared_ptr<zebPlatform::KitToolbarItem> cNativeToolbarSpacer::createToolbarItem(const zebCore::cString*)
{
    const auto* spacer = dynamic_cast<const cToolbarSpacer*>(getToolbarItem());
    const cToolbarSpacerType* type = spacer != nullptr ? spacer->getType() : nullptr;
    using zebPlatform::KitToolbarItem;
    if (type == cToolbarSpacerType::FIXED.get())
        return std::make_shared<KitToolbarItem>(KitToolbarItem::SPACE_IDENTIFIER);
    if (type == cToolbarSpacerType::FLEXIBLE.get())
        return std::make_shared<KitToolbarItem>(KitToolbarItem::FLEXIBLE_SPACE_IDENTIFIER);
    if (type == cToolbarSpacerType::SEPARATOR.get())
        return std::make_shared<KitToolbarItem>(KitToolbarItem::SEPARATOR_IDENTIFIER);
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeToolbarSpacer, ZEB_NO_FACTORY, zebUI::cNativeToolbarItem)
