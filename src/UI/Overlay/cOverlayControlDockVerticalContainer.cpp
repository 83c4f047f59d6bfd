#include "UI/Overlay/cOverlayControlDockVerticalContainer.h"

#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"

namespace zebUI {

cOverlayControlDockVerticalContainer::cOverlayControlDockVerticalContainer(cOverlayControlDock* dock)
    : mDock(dock)
{
}

cOverlayControlDockVerticalContainer::~cOverlayControlDockVerticalContainer() = default;

cOverlayControlDockButton* cOverlayControlDockVerticalContainer::addButton(const int& index,
                                                                         const zebCore::cString& text,
                                                                         cImageSet* imageSet, const int& type,
                                                                         const float& scale)
{
    return cOverlayControlDockButton::insertInto(this, index, mDock.get(), text, imageSet, type, scale);
}

cOverlayControlDockSeparator* cOverlayControlDockVerticalContainer::addSeparator()
{
    return cOverlayControlDockSeparator::appendTo(this);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockVerticalContainer, ZEB_NO_FACTORY, zebUI::cOverlayControlContainer)
