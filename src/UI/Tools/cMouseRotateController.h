#pragma once

#include "Math/Tuples/cPoint.h"
#include "UI/Tools/cMouseController.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUI {

// Turns horizontal drags into steps of an integer range, one step per 10 pixels from where
// the press was, to the right upwards, wrapping at the ends. The range is adjusting from the
// first drag, or from a press held long, until the button goes up.
class cMouseRotateController : public cMouseController
{
public:
    ZEB_DECLARE_CLASS(cMouseRotateController)
    static const zebCore::cProperty* ROTATION_RANGE_PROPERTY;

    // Pixels of horizontal movement per step.
    static constexpr float PIXELS_PER_STEP = 10.0f;

    cMouseRotateController();

    zebUtilities::cBoundedRangeModel<int>* getRotationRange() const { return mRotationRange.get(); }
    // Null accepted: drags then move nothing.
    bool setRotationRange(zebUtilities::cBoundedRangeModel<int>* range);

    using cMouseController::setMouseEventProducer;
    // Appended, with the producer's press-and-hold switched on.
    virtual bool setMouseEventProducer(cMouseEventProducer* producer);

    void reset(const zebMath::cPoint2<int>* mouseLocation) override;
    void handleMouseEvent(cMouseEvent* event) override;
    void handleMouseMotionEvent(cMouseEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void anchorAt(const cMouseEvent* event);
    void setAdjusting(bool adjusting);

    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> mRotationRange;
    int mStartIndex = 0;
    zebMath::cPoint2<float> mAnchor{0.0f, 0.0f};
    bool mReanchor = false;
};

} // namespace zebUI
