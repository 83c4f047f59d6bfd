#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebUI {

// Relates the points of an image view to the points of its image: the image location moves
// the shown image, the scales turn view distances into image distances. The image views
// extend it with their own geometry.
class cImageLocationConversion : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cImageLocationConversion)

    cImageLocationConversion();

    zebMath::cPoint2<float>* getImageLocation() const { return mImageLocation.get(); }
    // Image units per view unit and the image source's own scale, per axis.
    zebMath::cVector2<float>* getImageScale() const { return mImageScale.get(); }
    zebMath::cVector2<float>* getImageSourceScale() const { return mImageSourceScale.get(); }
    const cNinetyDegreeRotation* getRotation() const { return mRotation; }
    void setRotation(const cNinetyDegreeRotation* rotation) { mRotation = rotation; }

    // A view point (origin top left) in the working view coordinates: turned by the rotation.
    virtual zebMath::cPoint2<float>* mapViewPoint(const zebMath::cPoint2<float>* viewPoint) const;
    // A view vector divided, per axis, by image scale over source scale.
    zebMath::cVector2<float>* viewVectorToImageVector(const zebMath::cVector2<float>* vector) const;

private:
    zebTypes::tPointer<zebMath::cPoint2<float>> mImageLocation;
    zebTypes::tPointer<zebMath::cVector2<float>> mImageScale;
    zebTypes::tPointer<zebMath::cVector2<float>> mImageSourceScale;
    const cNinetyDegreeRotation* mRotation;
};

} // namespace zebUI
