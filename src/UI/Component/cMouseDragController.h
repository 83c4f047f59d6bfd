/*
 * Declares a mouse controller that keeps the state of one drag between events: where it began,
 * where the image was then, and whether it is running. The conversion and the dragging flag are
 * also reachable as properties, so generic property code can read and replace them.
 */
#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Tools/cMouseController.h"

namespace zebUI {

// Pans an image view by dragging: the image location is the start location less the total
// pointer movement since the drag began, converted to image units.
class cMouseDragController : public cMouseController
{
public:
    ZEB_DECLARE_CLASS(cMouseDragController)
    static const zebCore::cProperty* IMAGE_LOCATION_CONVERSION_PROPERTY;
    static const zebCore::cProperty* IS_DRAGGING_PROPERTY;

    cMouseDragController();
    ~cMouseDragController() override;

    cImageLocationConversion* getImageLocationConversion() const { return mImageLocationConversion.get(); }
    bool setImageLocationConversion(cImageLocationConversion* conversion);
    zebCore::cBoolean* getIsDragging() const { return mIsDragging.get(); }
    bool setIsDragging(zebCore::cBoolean* dragging);

    void reset(const zebMath::cPoint2<int>* mouseLocation) override;
    void handleMouseEvent(cMouseEvent* event) override;
    void handleMouseMotionEvent(cMouseEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void mapped(const cMouseEvent* event, zebMath::cPoint2<float>* into) const;

    // Null until set; the handlers do nothing before that.
    zebTypes::tPointer<cImageLocationConversion> mImageLocationConversion;
    // Created by the constructor and dereferenced without a test, so it must not become null.
    zebTypes::tPointer<zebCore::cBoolean> mIsDragging;
    // The controller's own point, holding the image location copied at the start of the drag.
    zebTypes::tPointer<zebMath::cPoint2<float>> mStartImageLocation;
    zebTypes::tPointer<zebMath::cPoint2<float>> mDragStartPoint;
    // Kept apart from mDragStartPoint so that a re-anchoring drag event can replace it before the
    // drag start is taken from it.
    zebTypes::tPointer<zebMath::cPoint2<float>> mPressPoint;
    // Set by reset and cleared by the next press or by the first drag event that uses it.
    bool mReanchorPending = false;
};

} // namespace zebUI
