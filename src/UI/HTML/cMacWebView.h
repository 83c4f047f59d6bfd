#pragma once

#include <memory>

#include "Platform/Kit/KitBox.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Web/WebEngine.h"

namespace zebUI {

// The view of a page: the web engine's view, shown over this kit view where and while this one
// shows, told at each change. It takes the keyboard focus (the engine's view with it, and back),
// a click that activates its window already acts on the page, and it carries out the edit
// commands on the page; mouse movements reach it whenever the application is active.
class cMacWebView : public zebPlatform::KitView, public zebPlatform::KitEditResponder
{
public:
    explicit cMacWebView(const zebPlatform::KitRect& frame);
    ~cMacWebView() override;

    // Makes the engine's view (once the kit view is shared); null when the engine makes none.
    zebPlatform::WebView* createWebView();
    zebPlatform::WebView* getWebView() const { return mWebView.get(); }

    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool acceptsFirstMouse(const zebPlatform::KitEvent&) const override { return true; }
    // Cut, copy, paste and select all, by the page's own editing.
    bool validateEditAction(zebPlatform::KitEditAction action) override;
    void performEditAction(zebPlatform::KitEditAction action) override;

protected:
    void viewPlacementChanged() override;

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
