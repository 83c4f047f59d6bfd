/*
 * Holds a dividing line's colour and orientation as properties of a component and gives it a peer.
 * The colour may be missing and starts that way; the orientation is required.
 */
#include "UI/Controls/cSeparator.h"

#include "UI/Controls/cNativeSeparator.h"

namespace zebUI {

cSeparator::cSeparator()
    : cSeparator(cOrientationType::VERTICAL.get())
{
}

// The caller must pass a real orientation, since it goes straight into the field and not through
// setOrientation, which refuses null.
cSeparator::cSeparator(const cOrientationType* orientation)
    : cComponent(false)
    , mOrientation(orientation)
{
    setNativeComponent(new cNativeSeparator(this));
}

cSeparator::~cSeparator() = default;

bool cSeparator::setColor(zebMath::cColor4<unsigned char>* color)
{
    return setObjectProperty(this, COLOR_PROPERTY, mColor, color);
}

bool cSeparator::setOrientation(const cOrientationType* orientation)
{
    return setNonNullObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSeparator, ZEB_FACTORY(zebUI::cSeparator), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cSeparator, COLOR_PROPERTY, "color", zebMath::cColor4<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSeparator, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
