#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cVector.h"

namespace zebUI {

// A drop shadow: its colour, its offset (x right, y up, in points) and its blur radius.
class cShadow : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cShadow)

    // Black at a third of opacity, offset (0, 0), no blur.
    cShadow();
    cShadow(zebMath::cColor4<float>* color, zebMath::cVector2<float>* offset, zebCore::cNumber<float>* blurRadius);
    // Copies of the other's values.
    cShadow(const cShadow& other);
    ~cShadow() override;

    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    zebMath::cVector2<float>* getOffset() const { return mOffset.get(); }
    zebCore::cNumber<float>* getBlurRadius() const { return mBlurRadius.get(); }

private:
    cShadow& operator=(const cShadow&) = delete;

    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
    zebTypes::tPointer<zebMath::cVector2<float>> mOffset;
    zebTypes::tPointer<zebCore::cNumber<float>> mBlurRadius;
};

} // namespace zebUI
