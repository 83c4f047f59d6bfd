#pragma once

#include <cstdint>
#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Windows/cWindowListener.h"

namespace zebPlatform {
class KitView;
class KitWindow;
} // namespace zebPlatform

namespace zebUI {

class cMacWindow;
class cMacWindowDelegate;
class cWindow;

// The peer of a window: one kit window (a cMacWindow), made when the model becomes
// displayable, kept in step with the model both ways. Model properties reach the kit window
// through the peer's component and window listener parts; what the user does to the kit
// window comes back through its delegate, which writes the model. The model's bounds are the
// kit window's frame: x as the screen gives it, y downward from the top of the visible frame
// of the window's screen (the main screen before the window exists), truncated to integers.
// Every concrete window peer derives from it. Main thread only once displayable.
class cNativeWindow : public cNativeContainer, public cWindowListener
{
public:
    ZEB_DECLARE_CLASS(cNativeWindow)

    explicit cNativeWindow(cWindow* window);
    ~cNativeWindow() override;

    cWindow* getWindowModel() const;

    // The kit window's content view; none without a kit window.
    const std::shared_ptr<zebPlatform::KitView>& getNativeView() const override;
    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    // Makes the kit window before the model becomes displayable; vetoes when it cannot.
    bool displayableChanging(zebCore::cPropertyChangeEvent* event) override;
    void displayableChangeCancelled(zebCore::cPropertyChangeEvent* event) override {}
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;

    // The kit window; none before it is made and while the user's close is under way or done.
    virtual cMacWindow* getNSWindow() const;
    void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void closedChanged(zebCore::cPropertyChangeEvent* event) override;
    void activeChanged(zebCore::cPropertyChangeEvent* event) override;
    void documentEditedChanged(zebCore::cPropertyChangeEvent* event) override;
    void fullscreenAvailableChanged(zebCore::cPropertyChangeEvent* event) override;
    void fullscreenEnabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void maximizedChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimizedChanged(zebCore::cPropertyChangeEvent* event) override;
    void titleChanged(zebCore::cPropertyChangeEvent* event) override;
    void resizableChanged(zebCore::cPropertyChangeEvent* event) override;
    void backgroundImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void backgroundImageResizePolicyChanged(zebCore::cPropertyChangeEvent* event) override;

    std::uint32_t getStyleMask() const { return mStyleMask; }
    void addStyleMask(std::uint32_t bit);
    void removeStyleMask(std::uint32_t bit);
    void setStyleMask(std::uint32_t mask);
    // The resizable bit: set while the model is resizable and its size limits differ.
    void updateResizableStyle();
    // The decorations around the content view become the container's native inset; the
    // bottom border counts unless asked otherwise.
    void updateContentInset(bool withBottomBorder = true);
    void updateBackgroundImage();
    void fullScreenEntered();
    void fullScreenExited();
    void disableScreenUpdates();
    void enableScreenUpdates() {}
    void toFront();
    void setClosing(const bool& closing);
    bool isClosing() const { return mClosing; }
    void setModalAlertShown(const bool& shown) { mModalAlertShown = shown; }
    bool isModalAlertShown() const { return mModalAlertShown; }

protected:
    // Re-frames the children's views (the content view's height may have changed).
    void updateChildFrames();
    // Puts the views of the children made before the content view into it.
    void addChildViews(const std::shared_ptr<zebPlatform::KitView>& content);

private:
    // Calls f with the kit window and the model when there are both.
    template <class F>
    void withWindow(F&& f)
    {
        cMacWindow* window = getNSWindow();
        cWindow* model = getWindowModel();
        if (window != nullptr && model != nullptr)
            f(*window, *model);
    }
    // The kit window went in or out of full screen: the model follows without telling back.
    void fullScreenChanged(bool entered);
    void applyStyleMask();
    // Gives the kit window up: it loses its delegate and leaves the screen.
    void releaseNSWindow();

    std::shared_ptr<cMacWindow> mNSWindow;
    std::shared_ptr<cMacWindowDelegate> mDelegate;
    std::uint32_t mStyleMask = 0;
    bool mClosing = false;
    bool mModalAlertShown = false;
};

} // namespace zebUI
