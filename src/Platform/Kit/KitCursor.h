#pragma once

#include <memory>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitImage;

// A mouse cursor: one of the standard shapes, or an image with a hot spot.
class KitCursor
{
public:
    enum class Shape
    {
        ARROW,
        POINTING_HAND,
        OPEN_HAND,
        CLOSED_HAND,
        RESIZE_UP_DOWN,
        RESIZE_LEFT_RIGHT,
        IBEAM,
        CROSSHAIR,
        IMAGE,
    };

    static std::shared_ptr<const KitCursor> arrowCursor();
    static std::shared_ptr<const KitCursor> pointingHandCursor();
    static std::shared_ptr<const KitCursor> openHandCursor();
    static std::shared_ptr<const KitCursor> closedHandCursor();
    static std::shared_ptr<const KitCursor> resizeUpDownCursor();
    static std::shared_ptr<const KitCursor> resizeLeftRightCursor();
    static std::shared_ptr<const KitCursor> IBeamCursor();
    static std::shared_ptr<const KitCursor> crosshairCursor();
    // A cursor made from an image (shared with the caller) and its hot spot in image points;
    // null for an image without pixels.
    static std::shared_ptr<const KitCursor> withImage(std::shared_ptr<const KitImage> image, KitPoint hotSpot);

    explicit KitCursor(Shape shape);
    Shape shape() const { return mShape; }
    const KitImage* image() const { return mImage.get(); }
    KitPoint hotSpot() const { return mHotSpot; }

private:
    Shape mShape;
    std::shared_ptr<const KitImage> mImage;
    KitPoint mHotSpot;
};

} // namespace zebPlatform
