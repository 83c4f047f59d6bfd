#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/JSON/Json.h"
#include "Math/Rectangles/cRectangle.h"

namespace Pelorin {

// Where a thumbnail's template picture shows the dissection view and the three cross sections:
// one rectangle each, in the picture's points from its lower left corner, read from the
// picture's view-rectangle file.
class cViewRects : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cViewRects)

    // Reads "dissection", "axial", "coronal" and "sagittal", each with the integer members "x",
    // "y", "width" and "height": a missing member reads as 0, a fraction as its integer part.
    explicit cViewRects(const json11::Json& value);
    ~cViewRects() override;

    // New copies.
    zebMath::cRectangle<int>* getDissectionRect() const;
    zebMath::cRectangle<int>* getAxialRect() const;
    zebMath::cRectangle<int>* getCoronalRect() const;
    zebMath::cRectangle<int>* getSagittalRect() const;

private:
    zebMath::cRectangle<int> mDissectionRect;
    zebMath::cRectangle<int> mAxialRect;
    zebMath::cRectangle<int> mCoronalRect;
    zebMath::cRectangle<int> mSagittalRect;
};

} // namespace Pelorin
