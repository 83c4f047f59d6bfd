#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageListener.h"
#include "Math/Tuples/cPoint.h"
#include "Utilities/Controllers/cController.h"

namespace Pelorin {

// Turns a point of an identifier image (16-bit structure identifiers, 0 for none) into the
// identifier drawn there, written into a number: it re-reads the image whenever the point
// moves, the image's content changes or the controller is switched on or off. A reusable
// controller for any client that wires it, made by name through the registry.
class cIdentifiableObjectController : public zebUtilities::cController,
                                      public zebCore::cPropertyChangeListener,
                                      public zebImaging::cImageListener<short>
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectController)
    static const zebCore::cProperty* CURRENT_IDENTIFIABLE_OBJECT_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_IMAGE_PROPERTY;
    static const zebCore::cProperty* IMAGE_POINT_PROPERTY;

    cIdentifiableObjectController();
    ~cIdentifiableObjectController() override;

    // While it reads false the number is never touched; null refused. Not followed: a new
    // value counts from the next read.
    zebCore::cBoolean* getTracking() const { return mTracking.get(); }
    bool setTracking(zebCore::cBoolean* tracking);
    zebCore::cNumber<int>* getCurrentIdentifiableObject() const { return mCurrentObject.get(); }
    // Null refused; re-reads also for the same number.
    bool setCurrentIdentifiableObject(zebCore::cNumber<int>* number);
    zebImaging::cImage<short>* getIdentifiableObjectImage() const { return mImage.get(); }
    bool setIdentifiableObjectImage(zebImaging::cImage<short>* image);
    // In the image's pixels, rows counted from the bottom; null refused.
    zebMath::cPoint2<int>* getImagePoint() const { return mImagePoint.get(); }
    bool setImagePoint(zebMath::cPoint2<int>* point);

    // Also follows the new boolean's changes.
    bool setEnabled(zebCore::cBoolean* enabled) override;

    // Writes the identifier under the point into the number (0 while disabled; outside the
    // image 0, or the last identifier when keepWhenOutside).
    void update(const bool& keepWhenOutside);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override;
    void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    cIdentifiableObjectController(const cIdentifiableObjectController&) = delete;
    cIdentifiableObjectController& operator=(const cIdentifiableObjectController&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mTracking;
    zebTypes::tPointer<zebCore::cNumber<int>> mCurrentObject;
    zebTypes::tPointer<zebImaging::cImage<short>> mImage;
    zebTypes::tPointer<zebMath::cPoint2<int>> mImagePoint;
};

} // namespace Pelorin
