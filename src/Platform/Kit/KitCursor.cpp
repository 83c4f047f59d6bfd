/*
 * Hands out mouse cursors through shared pointers to const objects. A standard shape has one
 * instance, built on first request and returned again after that, while withImage builds a new
 * object on each call, or gives null when there is nothing to show.
 */
#include "Platform/Kit/KitCursor.h"

#include "Platform/Kit/KitImage.h"

namespace zebPlatform {

KitCursor::KitCursor(Shape shape)
    : mShape(shape)
{
}

// The function-local static is initialised once, even with several threads calling, so repeated
// calls return the same pointer.
#define ZEB_KIT_STANDARD_CURSOR(name, shape)                                                               \
    std::shared_ptr<const KitCursor> KitCursor::name()                                                     \
    {                                                                                                      \
        static const std::shared_ptr<const KitCursor> cursor = std::make_shared<KitCursor>(Shape::shape); \
        return cursor;                                                                                     \
    }

ZEB_KIT_STANDARD_CURSOR(arrowCursor, ARROW)
ZEB_KIT_STANDARD_CURSOR(pointingHandCursor, POINTING_HAND)
ZEB_KIT_STANDARD_CURSOR(openHandCursor, OPEN_HAND)
ZEB_KIT_STANDARD_CURSOR(closedHandCursor, CLOSED_HAND)
ZEB_KIT_STANDARD_CURSOR(resizeUpDownCursor, RESIZE_UP_DOWN)
ZEB_KIT_STANDARD_CURSOR(resizeLeftRightCursor, RESIZE_LEFT_RIGHT)
ZEB_KIT_STANDARD_CURSOR(IBeamCursor, IBEAM)
ZEB_KIT_STANDARD_CURSOR(crosshairCursor, CROSSHAIR)

#undef ZEB_KIT_STANDARD_CURSOR

std::shared_ptr<const KitCursor> KitCursor::withImage(std::shared_ptr<const KitImage> image, KitPoint hotSpot)
{
    if (!image || image->pixelWidth() <= 0 || image->pixelHeight() <= 0)
        return nullptr;
    // Stays non-const until the image and hot spot are filled in; callers then receive it as
    // const.
    auto cursor = std::make_shared<KitCursor>(Shape::IMAGE);
    cursor->mImage = std::move(image);
    cursor->mHotSpot = hotSpot;
    return cursor;
}

} // namespace zebPlatform
