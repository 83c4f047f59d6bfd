#pragma once

#include <memory>

#include "Platform/Kit/KitBezierPath.h"
#include "UI/Windows/cMacWindow.h"

namespace zebPlatform {
class KitImage;
class KitView;
} // namespace zebPlatform

namespace zebUI {

// Where an attached window lies relative to its point, and where its arrow is: left of the
// point (arrow on the right edge), below (arrow on the top edge), right, above; then the same
// four with the window extending one way from the point, which then lies near one end of the
// arrow's edge; AUTOMATIC lets the window choose when it is made.
namespace cMacAttachedWindowSide {
constexpr int LEFT = 0;
constexpr int BELOW = 1;
constexpr int RIGHT = 2;
constexpr int ABOVE = 3;
constexpr int LEFT_EXTENDING_UP = 4;
constexpr int LEFT_EXTENDING_DOWN = 5;
constexpr int RIGHT_EXTENDING_UP = 6;
constexpr int RIGHT_EXTENDING_DOWN = 7;
constexpr int ABOVE_EXTENDING_LEFT = 8;
constexpr int ABOVE_EXTENDING_RIGHT = 9;
constexpr int BELOW_EXTENDING_LEFT = 10;
constexpr int BELOW_EXTENDING_RIGHT = 11;
constexpr int AUTOMATIC = 12;
} // namespace cMacAttachedWindowSide

// A borderless, transparent window that shows one view inside a filled, bordered shape with
// rounded corners and an arrow pointing at a point: the point is in the base coordinates of
// a parent window (from the bottom left of its frame), or on the screen without one. The
// shape is the window's background picture. Keys and modifier changes go to the framework
// peer its delegate names first. Lengths are points. Main thread only.
class cMacAttachedWindow : public cMacWindow
{
public:
    // Null without a view. The view becomes the window's only content; the parent is not
    // held.
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, zebPlatform::KitWindow* window,
                                                      int side, float distance);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, zebPlatform::KitWindow* window,
                                                      float distance);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, int side, float distance);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, float distance);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, zebPlatform::KitWindow* window);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point, int side);
    static std::shared_ptr<cMacAttachedWindow> create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                      zebPlatform::KitPoint point);

    cMacAttachedWindow(const std::shared_ptr<zebPlatform::KitView>& view, zebPlatform::KitPoint point,
                       zebPlatform::KitWindow* window, int side, float distance);

    // The fill colour; setting it redraws the shape.
    const zebPlatform::KitColor& windowBackgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const zebPlatform::KitColor& color);
    // A picture repeated as the fill instead of the colour, until a colour is set again; null
    // changes nothing.
    const std::shared_ptr<const zebPlatform::KitImage>& backgroundImage() const { return mBackgroundImage; }
    void setBackgroundImage(std::shared_ptr<const zebPlatform::KitImage> image);
    const zebPlatform::KitColor& borderColor() const { return mBorderColor; }
    void setBorderColor(const zebPlatform::KitColor& color);
    float borderWidth() const { return mBorderWidth; }
    // At most the view margin.
    void setBorderWidth(float width);
    float viewMargin() const { return mViewMargin; }
    // At least 0.
    void setViewMargin(float margin);
    float arrowBaseWidth() const { return mArrowBaseWidth; }
    void setArrowBaseWidth(float width);
    float arrowHeight() const { return mArrowHeight; }
    void setArrowHeight(float height);
    float cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(float radius);
    // Flags passed as floats: 0 or 1 back, the value truncated in.
    float hasArrow() const { return mHasArrow ? 1.0f : 0.0f; }
    void setHasArrow(float has);
    float drawsRoundCornerBesideArrow() const { return mDrawsRoundCornerBesideArrow ? 1.0f : 0.0f; }
    void setDrawsRoundCornerBesideArrow(float draws);

    zebPlatform::KitPoint attachPoint() const { return mPoint; }
    void setAttachPoint(zebPlatform::KitPoint point);
    int side() const { return mSide; }
    void setSide(int side);
    void setPoint(zebPlatform::KitPoint point, int side);
    // Fits the window to the view's current size.
    void resize();

    // A close asked of the window (the user's, or performClose) closes the parent, as the
    // parent's delegate allows; without a parent it closes the window itself.
    bool performClose() override;

    // Where the view sits inside the window.
    const zebPlatform::KitRect& viewFrame() const { return mViewFrame; }
    // The shape: the outline of the body with its arrow, in window points (y up).
    zebPlatform::KitBezierPath backgroundPath() const;
    // The side chosen for AUTOMATIC: below, right, left or above, whichever fits the screen
    // first, moved to extend away from the parent's edges where the screen allows.
    int bestSideForAutomaticPosition() const;
    // From a corner of the body to the point, for the sides that extend one way.
    float arrowInset() const;

protected:
    void didResize() override;

private:
    // Points per user-space unit of the main screen: the kit's points are device-independent.
    static float userSpaceScaleFactor() { return 1.0f; }
    zebPlatform::KitPoint pointOnScreen() const;
    void updateGeometry();
    void updateBackground();
    std::shared_ptr<zebPlatform::KitImage> backgroundPatternImage() const;
    void appendArrowToPath(zebPlatform::KitBezierPath& path) const;
    void redisplay();

    zebPlatform::KitColor mBorderColor{1, 1, 1, 1};
    float mBorderWidth = 2.0f;
    float mViewMargin = 2.0f;
    float mArrowBaseWidth = 20.0f;
    float mArrowHeight = 16.0f;
    bool mHasArrow = true;
    float mCornerRadius = 8.0f;
    bool mDrawsRoundCornerBesideArrow = true;
    zebPlatform::KitColor mBackgroundColor{0.1f, 0.1f, 0.1f, 0.75};
    std::shared_ptr<const zebPlatform::KitImage> mBackgroundImage;
    std::weak_ptr<zebPlatform::KitView> mView;
    std::weak_ptr<zebPlatform::KitWindow> mWindow;
    zebPlatform::KitPoint mPoint;
    int mSide = cMacAttachedWindowSide::ABOVE;
    float mDistance = 0;
    zebPlatform::KitRect mViewFrame;
    bool mResizing = false;
};

} // namespace zebUI
