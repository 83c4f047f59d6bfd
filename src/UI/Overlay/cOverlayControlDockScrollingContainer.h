#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Controls/cImageSet.h"
#include "UI/Overlay/cOverlayControlContainer.h"

namespace zebUI {

class cOverlayControlDock;
class cOverlayControlDockButton;
class cOverlayControlDockSeparator;

// A strip of dock controls that may be wider than the room the dock gives it (at most MAX
// WIDTH): it scrolls sideways under mouse drags, gesture pans and inertia, and is clipped to
// itself with rounded ends. The strip rests 20 pixels from an end of the dock (10 elsewhere).
class cOverlayControlDockScrollingContainer : public cOverlayControlContainer
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockScrollingContainer)
    static const zebCore::cProperty* MAX_WIDTH_PROPERTY;

    // Where the container sits in its dock.
    static constexpr int POSITION_START = 0;
    static constexpr int POSITION_MIDDLE = 1;
    static constexpr int POSITION_END = 2;

    explicit cOverlayControlDockScrollingContainer(cOverlayControlDock* dock);
    ~cOverlayControlDockScrollingContainer() override;

    cOverlayControlDock* getDock() const { return mDock.get(); }
    zebCore::cNumber<int>* getMaxWidth() const { return mMaxWidth.get(); }
    // Null is refused; MAX_WIDTH_PROPERTY is fired. The offset stays until the next scroll.
    bool setMaxWidth(zebCore::cNumber<int>* maxWidth);
    int getPositionMode() const { return mPositionMode; }
    // The first call also scrolls to the start.
    void setPositionMode(const int& mode);
    int getScrollOffset() const { return mScrollOffset; }
    int getContentWidth() const { return mContentWidth; }
    // How far the strip is moved to the left, kept within its margins; a strip narrower than
    // the maximum rests at its start.
    void setScrollOffset(const int& requested);
    // A dock button for the dock, its picture scaled; appended for a negative index. Null
    // without an image set.
    cOverlayControlDockButton* addButton(const int& index, const zebCore::cString& text, cImageSet* imageSet,
                                         const int& type, const float& scale);
    cOverlayControlDockSeparator* addSeparator();

    // cOverlayControlContainer
    // The children's, then the strip's length is measured.
    void validate(cOverlayControlRenderer* renderer) override;
    void paint(cOverlayControlRenderer* renderer, const bool& parentVisible, const float& parentAlpha, const int& x,
               const int& y) override;
    cOverlayControl* gestureEvent(const cGestureEvent* event) override;
    bool acceptsScrollEvent(const cGestureEvent* event) override { return true; }
    void scrollEvent(const cGestureEvent* event) override;
    cOverlayControl* mouseEvent(cMouseEvent* event) override;
    void mouseMotionEvent(cMouseEvent* event) override;

private:
    zebTypes::tSoftPointer<cOverlayControlDock> mDock;
    zebTypes::tPointer<zebCore::cNumber<int>> mMaxWidth;
    int mPositionMode = POSITION_MIDDLE;
    int mContentWidth = 0;
    int mScrollOffset = 0;
    int mLastPointerX = 0;
    bool mPositioned = false;
};

} // namespace zebUI
