#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cComponent.h"
#include "UI/Layout/cOrientationType.h"

namespace zebUI {

// A thin line dividing groups of controls: one point thick, free in length, in its colour (none:
// the theme's separator colour). Its properties are reached through its accessors only.
class cSeparator : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cSeparator)
    static const zebCore::cProperty* COLOR_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;

    // Vertical, without a colour.
    cSeparator();
    explicit cSeparator(const cOrientationType* orientation);
    ~cSeparator() override;

    zebMath::cColor4<unsigned char>* getColor() const { return mColor.get(); }
    const cOrientationType* getOrientation() const { return mOrientation.get(); }
    // Null clears the colour.
    bool setColor(zebMath::cColor4<unsigned char>* color);
    // Null is refused.
    bool setOrientation(const cOrientationType* orientation);

private:
    zebTypes::tPointer<zebMath::cColor4<unsigned char>> mColor;
    zebTypes::tPointer<const cOrientationType> mOrientation;
};

} // namespace zebUI
