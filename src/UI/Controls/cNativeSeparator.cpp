/*
 * Shows a separator as a thin box and tells the layout how far it may stretch. The view takes its
 * colour from the model when it is made, and colour events recolour it later. Location, size and
 * orientation events all end in updateSizes, which works from the model alone and so needs no
 * view. The box's first border colour is remembered for as long as the view lives.
 */
#include "UI/Controls/cNativeSeparator.h"

#include <climits>

#include "UI/Controls/cNativeColor.h"
#include "UI/Controls/cNativeSizes.h"

namespace zebUI {

cNativeSeparator::cNativeSeparator(cSeparator* separator)
    : cNativeComponent(separator, false)
{
    setLocationListenerEnabled(true);
    cComponentListener::setSizeListenerEnabled(true);
    setColorListenerEnabled(true);
    setOrientationListenerEnabled(true);
    setSeparator(separator);
}

cNativeSeparator::~cNativeSeparator()
{
    setSeparator(nullptr);
}

zebPlatform::KitBox* cNativeSeparator::getBox() const
{
    // A cast from a null view gives null, so callers test the result to learn whether there is a
    // box.
    return dynamic_cast<zebPlatform::KitBox*>(getNativeView().get());
}

std::shared_ptr<zebPlatform::KitView> cNativeSeparator::createNativeView()
{
    auto box = std::make_shared<zebPlatform::KitBox>(modelBoundsToFrame());
    box->setBoxType(zebPlatform::KitBoxType::CUSTOM);
    box->setBorderType(zebPlatform::KitBorderType::LINE_BORDER);
    // Read before the model's colour is applied; afterwards the box's own colour could no longer
    // be found, and colorChanged needs it once the model's colour becomes null.
    mDefaultBorderColor = box->borderColor();
    const zebMath::cColor4<unsigned char>* c = getSeparator() != nullptr ? getSeparator()->getColor() : nullptr;
    if (c != nullptr)
        box->setBorderColor(kitColorOf(*c));
    return box;
}

void cNativeSeparator::destroyNativeView()
{
    // The remembered colour belongs to this box; the next one made supplies its own.
    mDefaultBorderColor.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeSeparator::colorChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitBox* box = getBox();
    if (box == nullptr)
        return;
    const zebMath::cColor4<unsigned char>* c = getSeparator() != nullptr ? getSeparator()->getColor() : nullptr;
    if (c != nullptr)
        box->setBorderColor(kitColorOf(*c));
    else if (mDefaultBorderColor)
        box->setBorderColor(*mDefaultBorderColor);
}

void cNativeSeparator::orientationChanged(zebCore::cPropertyChangeEvent*)
{
    updateSizes();
}

void cNativeSeparator::locationChanged(zebCore::cPropertyChangeEvent* event)
{
    cNativeComponent::locationChanged(event);
    updateSizes();
}

void cNativeSeparator::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    cNativeComponent::sizeChanged(event);
    // Events that isFontEvent recognises still reach the base but leave the size outputs alone.
    if (!isFontEvent(event))
        updateSizes();
}

void cNativeSeparator::updateSizes()
{
    cSeparator* separator = getSeparator();
    if (separator == nullptr)
        return;
    zebMath::cBoundedRectangle<int>* bounds = separator->getBounds();
    // The limits first, so that the preferred size is not held to the old ones.
    if (separator->getOrientation() == cOrientationType::VERTICAL.get()) {
        // The present height becomes the preferred length. Bounds of 8 by 120 give a preferred
        // size of 1 by 120, a minimum of 1 by 0 and a maximum of 1 by INT_MAX.
        const int height = bounds->getSize()->y;
        cNativeSizes::set(getNativeMaximumSize(), 1, INT_MAX);
        cNativeSizes::set(getNativeMinimumSize(), 1, 0);
        cNativeSizes::set(bounds->getPreferredSize(), 1, height);
    } else {
        cNativeSizes::set(getNativeMaximumSize(), INT_MAX, 1);
        cNativeSizes::set(getNativeMinimumSize(), 0, 1);
        // Only the thickness is written here, so the preferred width keeps whatever value it had.
        cNativeSizes::setHeight(bounds->getPreferredSize(), 1);
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeSeparator, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cSeparatorListener)
