#include "UI/HTML/cMacWebView.h"

#include <algorithm>

namespace zebUI {

cMacWebView::cMacWebView(const zebPlatform::KitRect& frame)
    : KitView(frame)
{
    // Mouse moved, active in the active application, in the visible rectangle.
    addTrackingArea({bounds(), 0x242, nullptr});
}

cMacWebView::~cMacWebView()
{
    // The engine's view goes first: its delegates may still point into the page's owners.
    mWebView.reset();
}

zebPlatform::WebView* cMacWebView::createWebView()
{
    if (!mWebView)
        mWebView = zebPlatform::WebEngine::current().createWebView(shared_from_this());
    return mWebView.get();
}

void cMacWebView::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty)
{
    KitView::drawRect(graphics, dirty);
    if (mWebView)
        mWebView->hostChanged();
}

void cMacWebView::viewDidMoveToWindow()
{
    if (mWebView)
        mWebView->hostChanged();
}

cMacHTMLPaneBox::cMacHTMLPaneBox(const zebPlatform::KitRect& frame)
    : KitBox(frame)
{
    setBoxType(zebPlatform::KitBoxType::CUSTOM);
    setBorderType(zebPlatform::KitBorderType::LINE_BORDER);
    setBorderColor({0.77, 0.77, 0.77, 1.0});
}

zebPlatform::KitRect cMacHTMLPaneBox::contentFrame() const
{
    const zebPlatform::KitRect b = bounds();
    return {1, 1, std::max(0.0, b.size.width - 2), std::max(0.0, b.size.height - 2)};
}

void cMacHTMLPaneBox::setContentView(const std::shared_ptr<zebPlatform::KitView>& view)
{
    if (mContentView)
        mContentView->removeFromSuperview();
    mContentView = view;
    if (view) {
        view->setFrame(contentFrame());
        addSubview(view);
    }
}

void cMacHTMLPaneBox::resizeSubviewsWithOldSize(zebPlatform::KitSize)
{
    if (mContentView)
        mContentView->setFrame(contentFrame());
}

} // namespace zebUI
