#pragma once

#include <memory>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitPasteboard;
class KitWindow;

// What a drop does with the dragged data (bits; NONE refuses it).
namespace KitDragOperation {
constexpr unsigned NONE = 0;
constexpr unsigned COPY = 1;
constexpr unsigned LINK = 2;
constexpr unsigned GENERIC = 4;
constexpr unsigned MOVE = 16;
} // namespace KitDragOperation

// A drag over a window, as its destination views see it: where the pointer is (window
// points, y up), what the source allows, and the pasteboard with the dragged data.
struct KitDraggingInfo
{
    KitWindow* window = nullptr;
    KitPoint location;
    unsigned sourceOperationMask = KitDragOperation::COPY | KitDragOperation::LINK | KitDragOperation::GENERIC;
    std::shared_ptr<KitPasteboard> pasteboard;
    // What the destination view answered when the drag entered it.
    unsigned enteredOperation = KitDragOperation::NONE;
};

} // namespace zebPlatform
