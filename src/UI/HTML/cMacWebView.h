#pragma once

#include <memory>

#include "Platform/Kit/KitBox.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Web/WebEngine.h"

namespace zebUI {

// The view of a page: the web engine's view, shown over this kit view while it is in a window.
// It takes the keyboard focus, and a click that activates its window already acts on the page;
// mouse movements reach it whenever the application is active.
class cMacWebView : public zebPlatform::KitView
{
public:
    explicit cMacWebView(const zebPlatform::KitRect& frame);
    ~cMacWebView() override;

    // Makes the engine's view (once the kit view is shared); null when the engine makes none.
    zebPlatform::WebView* createWebView();
    zebPlatform::WebView* getWebView() const { return mWebView.get(); }

    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;
    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(const zebPlatform::KitEvent&) const override { return true; }

protected:
    void viewDidMoveToWindow() override;

private:
    std::unique_ptr<zebPlatform::WebView> mWebView;
};

// The box around a page: a one-point line in light grey, its content view filling what lies
// inside the line.
class cMacHTMLPaneBox : public zebPlatform::KitBox
{
public:
    explicit cMacHTMLPaneBox(const zebPlatform::KitRect& frame);

    void setContentView(const std::shared_ptr<zebPlatform::KitView>& view);
    const std::shared_ptr<zebPlatform::KitView>& contentView() const { return mContentView; }
    // The web view inside, or null.
    cMacWebView* getMacWebView() const { return dynamic_cast<cMacWebView*>(mContentView.get()); }
    void resizeSubviewsWithOldSize(zebPlatform::KitSize oldSize) override;

private:
    zebPlatform::KitRect contentFrame() const;

    std::shared_ptr<zebPlatform::KitView> mContentView;
};

} // namespace zebUI
