#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitGeometry.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebPlatform {
class KitView;
class KitViewAnimation;
} // namespace zebPlatform

namespace zebUI {

class cMacAttachedWindow;
class cMacPopupWindowAnimationDelegate;
class cPopupWindow;

// The peer of a popup window: an attached window (made when the popup becomes displayable)
// hanging as a child window from the parent's kit window at the popup's point, above the
// point unless it would rise past the parent's top (or the constraint says otherwise), and
// extending away from the parent's side edges it would cross. Hiding fades it out over 0.2 s
// before it leaves the parent; one popup fades at a time, and showing another ends that fade
// at once. Escape and the loss of key status hide it. What the popup holds is drawn in the
// light look whatever the theme: it stands on the popup's own colours. Main thread only.
class cNativePopupWindow : public cNativeWindow, public cKeyEventListener
{
public:
    ZEB_DECLARE_CLASS(cNativePopupWindow)
    static constexpr double FADE_OUT_SECONDS = 0.2;

    explicit cNativePopupWindow(cPopupWindow* popup);
    ~cNativePopupWindow() override;

    cPopupWindow* getPopupWindow() const;
    // The view hosting the children's views; none while not displayable.
    const std::shared_ptr<zebPlatform::KitView>& getNativeView() const override { return mContentView; }
    // The attached window; none while not displayable.
    cMacWindow* getNSWindow() const override;
    cMacAttachedWindow* getAttachedWindow() const { return mAttachedWindow.get(); }
    // The largest side of the popup's inset.
    int getMaximumInset() const;
    bool isShown() const { return mShown; }
    bool isFadingOut() const { return mFadeOut != nullptr; }
    // The peer whose fade-out runs, or null.
    static cNativePopupWindow* getFadingPopupWindow();

    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    bool displayableChanging(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;
    bool visibleVetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void activeChanged(zebCore::cPropertyChangeEvent* event) override;
    void componentBoundsSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    // Escape typed hides the popup.
    bool keyEventOccurred(const cKeyEvent* event) override;

    void showAttachedWindow();
    void startFadeOut();
    // The fade-out ended (or was cut short): the window leaves the parent, the parent is key
    // again (unless an alert runs for it) and the alpha is restored for the next showing.
    void finishFadeOut();
    void stopFadeOut();

private:
    // The parent's kit window, or null.
    zebPlatform::KitWindow* getParentNSWindow() const;
    // The popup's point in the parent's base coordinates (from the bottom left of its frame).
    zebPlatform::KitPoint attachPoint() const;
    // The content view and the attached window follow the popup's size.
    void followSize(bool withChildren);
    void applySizeLimits();

    std::shared_ptr<zebPlatform::KitView> mContentView;
    std::shared_ptr<cMacAttachedWindow> mAttachedWindow;
    bool mShown = false;
    std::shared_ptr<zebPlatform::KitViewAnimation> mFadeOut;
    std::unique_ptr<cMacPopupWindowAnimationDelegate> mFadeOutDelegate;
    // The window that fades, held until the fade has ended (it may outlive displayability).
    std::shared_ptr<cMacAttachedWindow> mFadingWindow;
    double mSavedAlpha = 1;
    std::shared_ptr<cMacWindowDelegate> mWindowDelegate;
};

} // namespace zebUI
