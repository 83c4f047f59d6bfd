#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUI {

class cOverlayControl;
class cOverlayControlContainer;
class cOverlayControlDock;

// Sizes a dock to its content and places its children in one row: buttons in slots as wide
// as the widest button, separators across the row, scrolling containers as long as their
// strip (at most their maximum), vertical containers stacking their own children. Integer
// pixels, positions from the container's top-left corner; invisible children are neither
// measured nor placed.
class cOverlayControlDockLayout : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockLayout)

    // What a child is to the layout (tested in the order below).
    static constexpr int KIND_NONE = 0;
    static constexpr int KIND_PLAIN = 1;
    static constexpr int KIND_SEPARATOR = 2;
    static constexpr int KIND_CONTAINER = 3;
    static constexpr int KIND_SCROLLING = 4;
    static constexpr int KIND_VERTICAL = 5;

    static constexpr int EDGE_MARGIN = 10;
    static constexpr int SEPARATOR_GAP = 8;
    static constexpr int SEPARATOR_THICKNESS = 2;
    static constexpr int SEPARATOR_INSET = 10;
    static constexpr int BAR_MARGIN = 16;
    static constexpr int SEPARATOR_MINIMUM = 20;

    // Sizes the dock and its nested containers, then places its children (with the end
    // margins).
    static void layoutDock(cOverlayControlDock* dock);
    static void computeSizes(cOverlayControlContainer* container);
    static void placeControls(cOverlayControlContainer* container, const bool& edges);
    static int measureLength(const cOverlayControlContainer* container, const bool& edges, const bool& limit);
    static int measureThickness(const cOverlayControlContainer* container);
    // The widest visible overlay button, looking into vertical containers; 0 without one.
    static int maxButtonWidth(const cOverlayControlContainer* container);
    static int controlKind(const cOverlayControl* control);
    // The gap between neighbours (null for an end of the row).
    static int spacingBetween(const cOverlayControl* previous, const cOverlayControl* next);
};

} // namespace zebUI
