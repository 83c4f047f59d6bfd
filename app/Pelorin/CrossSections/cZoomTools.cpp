/*
 * Changes scale, position and surface opacity in response to input on the current view. The zoom
 * tool adds scroll steps to an area's scale value, the pan-zoom tool moves and scales an image
 * with two to four fingers, and the surface opacity tool turns a one-finger drag into opacity.
 * Their targets are picked up when the component or its object changes, and with an unsuitable one
 * the target becomes null. A pan-zoom gesture keeps its state in mPivot and mStartOffset between
 * events, and fold ends it.
 */
#include "Pelorin/CrossSections/cZoomTools.h"

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

namespace zoomParts {

// Writing through the result is valid only if the event object was not itself created const.
zebUI::cGestureEvent* writable(const zebUI::cGestureEvent* event)
{
    // The handled-as code is the one field a handler writes into the event it is given.
    return const_cast<zebUI::cGestureEvent*>(event);
}

} // namespace zoomParts

cZoomTool::cZoomTool()
    : zebUI::cInputTool(zebCore::cString(), nullptr)
{
}

cZoomTool::~cZoomTool() = default;

bool cZoomTool::setScaleValue(zebCore::cNumber<float>* value)
{
    mScaleValue = value;
    return true;
}

void cZoomTool::componentObjectChanged(zebCore::cObject* object)
{
    // The dissection and cross-section areas are the areas with a scale model.
    auto* area = dynamic_cast<cArea*>(object);
    // An object that is no area, or an area without a scale model, leaves the value null, and
    // scrolling then does nothing.
    zebUtilities::cBoundedRangeModel<float>* model = area != nullptr ? area->getScaleModel() : nullptr;
    mScaleValue = model != nullptr ? model->getValue() : nullptr;
}

void cZoomTool::handleMouseEvent(zebUI::cMouseEvent* event)
{
    if (event->getType() != zebUI::cMouseEventType::SCROLL.get() || !mScaleValue || event->getScrollDelta() == nullptr)
        return;
    // The step is added, not multiplied: a delta of 5 takes a scale of 1.0 to 1.05. If the system
    // has inverted the scroll direction the sign is turned back, so the same turn of the wheel
    // zooms the same way under either setting.
    float change = event->getScrollDelta()->y * 0.01f;
    if (event->isDirectionInvertedFromDevice())
        change = -change;
    mScaleValue->set(mScaleValue->get() + change);
}

cPanZoomTool::cPanZoomTool()
    : zebUI::cInputTool(localizedText(469), zebUI::cKeyType::M.get())
{
}

cPanZoomTool::~cPanZoomTool() = default;

bool cPanZoomTool::setView(zebUI::cCenteredImageLocationConversion* view)
{
    mView = view;
    return true;
}

bool cPanZoomTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    // Only a view that can convert between view and image places is usable. For another component
    // the result is false and mView is null, which makes handleGestureEvent pass on its events.
    auto* view = accepted ? dynamic_cast<zebUI::cCenteredImageLocationConversion*>(component) : nullptr;
    mView = view;
    return view != nullptr;
}

// Turns the gesture's pivot and offset back into a plain image location, so the picture stays
// where the fingers left it. With a pivot x of 30, an offset of 40 and a scale of 2, the location
// becomes 30 - 40 / 2 = 10. It is computed before the two offsets are zeroed, and clearing mPivot
// lets the next gesture start anew. The caller must have checked mView.
void cPanZoomTool::fold()
{
    zebUI::cCenteredImageLocationConversion* view = mView.get();
    zebMath::cVector2<float>* origin = view->getImageOriginOffset();
    zebMath::cVector2<float>* offset = view->getViewOriginOffset();
    const float location[2] = {origin->x - offset->x / view->getScaleX(), origin->y - offset->y / view->getScaleY()};
    const float zero[2] = {0, 0};
    view->getImageLocation()->setValues(location, 2);
    origin->setValues(zero, 2);
    offset->setValues(zero, 2);
    mPivot = nullptr;
}

unsigned cPanZoomTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    if (!mView)
        return zebUI::cGestureEventListener::RESULT_NONE;
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get())
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    if (type == zebUI::cGestureEventType::END.get() || type == zebUI::cGestureEventType::PAUSE.get()) {
        // Without a pivot no movement took place, and folding would overwrite the image location
        // with values that no gesture set.
        if (mPivot)
            fold();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    const int touches = event->getTouchCount();
    if (type != zebUI::cGestureEventType::COMPLEX.get() || touches < 2 || touches > 4 || event->getLocation() == nullptr)
        return zebUI::cGestureEventListener::RESULT_NONE;
    zebUI::cCenteredImageLocationConversion* view = mView.get();
    // The first event of a gesture fixes the point that stays under the fingers. All conversions
    // come before the view's location and offsets are changed below, as they must describe the
    // picture the user touched.
    if (!mPivot) {
        // The point under the fingers in the view's points (counted up from the bottom) and in
        // the image before any inversion of its rows.
        zebTypes::tPointer<zebMath::cPoint2<float>> place(view->flipViewLocation(event->getLocation()));
        zebTypes::tPointer<zebMath::cPoint2<float>> image(view->viewToImage(place.get()));
        zebTypes::tPointer<zebMath::cPoint2<float>> raw(view->invertImageY(image.get()));
        const zebMath::cDimension2<int>* dimensions = view->getImageDimensions();
        const float halfWidth = dimensions != nullptr ? 0.5f * static_cast<float>(dimensions->x) : 0.0f;
        const float halfHeight = dimensions != nullptr ? 0.5f * static_cast<float>(dimensions->y) : 0.0f;
        // The pivot is measured from the image's centre: in an image 512 wide, raw x 300 gives 300
        // - 256 = 44. Without dimensions the halves are zero and the raw point is kept.
        mPivot = new zebMath::cPoint2<float>(raw->x - halfWidth, raw->y - halfHeight);
        const float pivot[2] = {mPivot->x, mPivot->y};
        view->getImageOriginOffset()->setValues(pivot, 2);
        const float zero[2] = {0, 0};
        view->getImageLocation()->setValues(zero, 2);
        // The same point measured from the view's centre. Setting it as the view offset, with the
        // pivot as image origin and the location at zero, leaves the picture in place.
        mStartOffset = new zebMath::cVector2<float>(place->x - 0.5f * view->getRotatedViewWidth(),
                                                    place->y - 0.5f * view->getRotatedViewHeight());
        const float start[2] = {mStartOffset->x, mStartOffset->y};
        view->getViewOriginOffset()->setValues(start, 2);
    } else {
        const zebMath::cVector2<float>* moved = event->getVector2();
        const float dx = moved != nullptr ? moved->x : 0.0f;
        const float dy = moved != nullptr ? moved->y : 0.0f;
        // Added to the offset at the start, not to the latest one, so the vector is taken as the
        // whole movement so far. Its y is subtracted because the view counts upward: a start of 50
        // and a movement of 20 give 30.
        const float offset[2] = {mStartOffset->x + dx, mStartOffset->y - dy};
        view->getViewOriginOffset()->setValues(offset, 2);
    }
    const float magnification = event->getScale();
    // The factor works out as (magnification + 1) / 2, half of the fingers' change: 1.2 scales by
    // 1.1 and 0.8 by 0.9. It multiplies the current scale at each event, the first included.
    view->getImageScale()->set(view->getImageScale()->get() * (magnification + (magnification - 1) * -0.5f));
    zoomParts::writable(event)->setResultCode(2);
    return zebUI::cGestureEventListener::RESULT_MULTI_TOUCH_MOVE;
}

cSurfaceOpacityTool::cSurfaceOpacityTool()
    : zebUI::cInputTool(localizedText(288), nullptr)
{
}

cSurfaceOpacityTool::~cSurfaceOpacityTool() = default;

bool cSurfaceOpacityTool::setSurfaceOpacity(zebCore::cNumber<float>* opacity)
{
    mSurfaceOpacity = opacity;
    return true;
}

bool cSurfaceOpacityTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    auto* view = accepted ? dynamic_cast<cRenderedSceneView*>(component) : nullptr;
    // The opacity value belongs to the view, so a component of another type leaves none to change.
    mSurfaceOpacity = view != nullptr ? view->getSurfaceOpacity() : nullptr;
    return view != nullptr;
}

unsigned cSurfaceOpacityTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get() || type == zebUI::cGestureEventType::END.get() ||
        event->getTouchCount() != 1 || event->getValue2() < 100)
        return zebUI::cGestureEventListener::RESULT_NONE;
    const cOptions* options = cOptions::getInstance();
    // Missing options or a missing option value count as no override. With the override on, the
    // opacity stays as it is, yet the drag is still reported as handled below.
    const zebCore::cBoolean* overridden =
        options != nullptr ? options->getBooleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED) : nullptr;
    if (mSurfaceOpacity && !(overridden != nullptr && overridden->get())) {
        const zebMath::cVector2<float>* moved = event->getVector1();
        float change = 0;
        // Dragging up or to the right raises the opacity. An upward movement of 20 has y = -20 and
        // adds 20 / 200 = 0.1. The change is added to the current value at each event, so here the
        // vector is taken as the movement since the last one, unlike in the pan-zoom tool.
        if (moved != nullptr && event->getScrollDirection() == zebUI::cGestureScrollDirection::VERTICAL.get())
            change = -moved->y;
        else if (moved != nullptr && event->getScrollDirection() == zebUI::cGestureScrollDirection::HORIZONTAL.get())
            change = moved->x;
        mSurfaceOpacity->set(mSurfaceOpacity->get() + change / 200);
        if (zebUI::cComponent* component = getComponent())
            component->repaintImmediately();
    }
    zoomParts::writable(event)->setResultCode(1);
    return zebUI::cGestureEventListener::RESULT_SCROLL_OR_DRAG;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cZoomTool, ZEB_NO_FACTORY, zebUI::cInputTool)
ZEB_DEFINE_CLASS(Pelorin::cPanZoomTool, ZEB_NO_FACTORY, zebUI::cInputTool)
ZEB_DEFINE_CLASS(Pelorin::cSurfaceOpacityTool, ZEB_NO_FACTORY, zebUI::cInputTool)
