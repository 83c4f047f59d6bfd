/*
 * Moves an image under the pointer by turning press, drag and release events into a new image
 * location. A press records the anchor point and the image location at that moment; each drag
 * event then recomputes the location from those two, and a release or click ends the drag. View
 * points pass through the conversion object before use, and without that object events are
 * ignored. The result is written into the conversion's own location point, so whoever shares that
 * point sees the image move.
 */
#include "UI/Component/cMouseDragController.h"

namespace zebUI {

cMouseDragController::cMouseDragController()
    : mIsDragging(new zebCore::cBoolean(false))
    , mStartImageLocation(new zebMath::cPoint2<float>(0, 0))
    , mDragStartPoint(new zebMath::cPoint2<float>(0, 0))
    , mPressPoint(new zebMath::cPoint2<float>(0, 0))
{
}

cMouseDragController::~cMouseDragController() = default;

bool cMouseDragController::setImageLocationConversion(cImageLocationConversion* conversion)
{
    // Null is accepted and switches the controller off, since both event handlers test for it
    // first.
    mImageLocationConversion = conversion;
    return true;
}

bool cMouseDragController::setIsDragging(zebCore::cBoolean* dragging)
{
    return setNonNullObjectProperty(this, IS_DRAGGING_PROPERTY, mIsDragging, dragging);
}

void cMouseDragController::mapped(const cMouseEvent* event, zebMath::cPoint2<float>* into) const
{
    // The event's integer location is widened to float before flipping, so all later arithmetic is
    // in float. The tPointer takes the point that flipViewLocation returns, and only its values
    // are copied out.
    zebMath::cPoint2<float> view(static_cast<float>(event->getLocation()->x), static_cast<float>(event->getLocation()->y));
    zebTypes::tPointer<zebMath::cPoint2<float>> p(mImageLocationConversion->flipViewLocation(&view));
    const float values[2] = {p->x, p->y};
    into->setValues(values, 2);
}

void cMouseDragController::reset(const zebMath::cPoint2<int>*)
{
    // The given location is not used. The next drag event supplies the new press point instead,
    // already in the flipped coordinates the other points use.
    mReanchorPending = true;
}

void cMouseDragController::handleMouseEvent(cMouseEvent* event)
{
    // Without a conversion there is nothing to move.
    if (!mImageLocationConversion)
        return;
    const cMouseEventType* type = event->getType();
    if (type == cMouseEventType::PRESSED.get()) {
        // A real press supplies its own anchor, so a pending request from reset is dropped.
        mReanchorPending = false;
        mapped(event, mPressPoint.get());
        mDragStartPoint->assign(mPressPoint.get());
        // Copies the values. Keeping the conversion's own point instead would make the start
        // location move along with the image during the drag.
        mStartImageLocation->assign(mImageLocationConversion->getImageLocation());
    } else if (type == cMouseEventType::RELEASED.get() || type == cMouseEventType::CLICKED.get() ||
               type == cMouseEventType::DOUBLE_CLICKED.get()) {
        mIsDragging->set(false);
    }
}

void cMouseDragController::handleMouseMotionEvent(cMouseEvent* event)
{
    if (!mImageLocationConversion || event->getType() != cMouseEventType::DRAGGED.get())
        return;
    // After a reset there may have been no press here, so the first drag event stands in for it
    // and its own movement counts as zero.
    if (mReanchorPending) {
        mapped(event, mPressPoint.get());
        mReanchorPending = false;
    }
    // The first drag event starts the drag. The image location is read again because it may have
    // changed since the press, while the pointer is still measured from the press point.
    if (!mIsDragging->get()) {
        mIsDragging->set(true);
        mDragStartPoint->assign(mPressPoint.get());
        mStartImageLocation->assign(mImageLocationConversion->getImageLocation());
    }
    zebMath::cPoint2<float> current;
    mapped(event, &current);
    // Total movement since the start, not since the last event, so rounding errors do not add up.
    // Dragging from (10, 10) to (30, 15) gives (20, 5); if the conversion makes that (10, 2.5) in
    // image units, a start location of (100, 50) becomes (90, 47.5).
    zebMath::cVector2<float> delta(current.x - mDragStartPoint->x, current.y - mDragStartPoint->y);
    zebTypes::tPointer<zebMath::cVector2<float>> imageDelta(mImageLocationConversion->viewToImageVector(&delta));
    const float values[2] = {mStartImageLocation->x - imageDelta->x, mStartImageLocation->y - imageDelta->y};
    mImageLocationConversion->getImageLocation()->setValues(values, 2);
}

zebCore::cObject* cMouseDragController::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == IMAGE_LOCATION_CONVERSION_PROPERTY)
        return mImageLocationConversion.get();
    if (p == IS_DRAGGING_PROPERTY)
        return mIsDragging.get();
    return cMouseController::getPropertyValue(p);
}

bool cMouseDragController::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    // A value of another type becomes null in the cast, which clears the conversion just as an
    // explicit null does.
    if (p == IMAGE_LOCATION_CONVERSION_PROPERTY)
        return setImageLocationConversion(dynamic_cast<cImageLocationConversion*>(v));
    if (p == IS_DRAGGING_PROPERTY)
        return setIsDragging(dynamic_cast<zebCore::cBoolean*>(v));
    return cMouseController::setPropertyValue(p, v);
}

} // namespace zebUI

// Has a factory because the class can be built without arguments; the conversion is then still
// null and must be set before dragging has any effect.
ZEB_DEFINE_CLASS(zebUI::cMouseDragController, ZEB_FACTORY(zebUI::cMouseDragController), zebUI::cMouseController)
ZEB_DEFINE_PROPERTY(zebUI::cMouseDragController, IMAGE_LOCATION_CONVERSION_PROPERTY, "image location conversion",
                    zebUI::cImageLocationConversion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseDragController, IS_DRAGGING_PROPERTY, "is dragging", zebCore::cBoolean, nullptr,
                    nullptr)
