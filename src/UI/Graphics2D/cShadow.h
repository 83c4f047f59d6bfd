#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cTuple.h"

namespace zebUI {

// A drop shadow of text: its colour, its offset (x right, y up, in points) and its blur
// radius in points.
class cShadow : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cShadow)
    static const zebCore::cProperty* COLOR_PROPERTY;
    static const zebCore::cProperty* OFFSET_PROPERTY;
    static const zebCore::cProperty* BLUR_PROPERTY;

    // Black at half opacity, offset (2, -2), no blur.
    cShadow();
    // The given objects (held, not copied); a null one takes its default.
    cShadow(zebMath::cColor4<float>* color, zebMath::cTuple2<float>* offset, zebCore::cNumber<float>* blur);
    // New objects holding the other's values.
    cShadow(const cShadow& other);
    ~cShadow() override;

    // A new shadow of the colour (copied; black at half opacity without one), offset (3, -3),
    // blur 3.
    static cShadow* createDropShadow();
    static cShadow* createDropShadow(const zebMath::cColor4<float>* color);
    // A new shadow of the colour (copied) all round: offset (0, 0), blur 8.
    static cShadow* createGlow(const zebMath::cColor4<float>* color);

    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    zebMath::cTuple2<float>* getOffset() const { return mOffset.get(); }
    zebCore::cNumber<float>* getBlur() const { return mBlur.get(); }
    // Null is refused; another object is stored and its property change fired.
    bool setColor(zebMath::cColor4<float>* color);
    bool setOffset(zebMath::cTuple2<float>* offset);
    bool setBlur(zebCore::cNumber<float>* blur);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // The three properties take only a value of their own class.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cShadow& operator=(const cShadow&) = delete;

    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
    zebTypes::tPointer<zebMath::cTuple2<float>> mOffset;
    zebTypes::tPointer<zebCore::cNumber<float>> mBlur;
};

} // namespace zebUI
