/*
 * Hosts the engine's web view within the kit's view tree and puts a thin line around it.
 * cMacWebView passes placement, focus and edit commands on to the engine's view, and skips this
 * while createWebView has not made one. cMacHTMLPaneBox holds one content view and fits it inside
 * the line when it is set and when the box is resized.
 */
#include "UI/HTML/cMacWebView.h"

#include <algorithm>

#include "Platform/Kit/KitWindow.h"

namespace zebUI {

cMacWebView::cMacWebView(const zebPlatform::KitRect& frame)
    : KitView(frame)
{
    // Mouse moved, active in the active application, in the visible rectangle.
    addTrackingArea({bounds(), 0x242, nullptr});
    setFollowsPlacement(true);
}

cMacWebView::~cMacWebView()
{
    // The engine's view goes first: its delegates may still point into the page's owners.
    mWebView.reset();
}

// Must not be called from a constructor, since shared_from_this needs an existing shared_ptr
// owner. A second call returns the same view; after a failure the next call tries again.
zebPlatform::WebView* cMacWebView::createWebView()
{
    if (!mWebView)
        mWebView = zebPlatform::WebEngine::current().createWebView(shared_from_this());
    return mWebView.get();
}

void cMacWebView::viewPlacementChanged()
{
    // A page hidden in a shown window (its tab left) keeps no keyboard focus there.
    zebPlatform::KitWindow* shownIn = window();
    // A hidden window keeps its responder, and focus held by another view is left alone.
    if (shownIn != nullptr && shownIn->isVisible() && !placement().shown && shownIn->firstResponder() == this)
        shownIn->makeFirstResponder(nullptr);
    if (mWebView)
        mWebView->hostChanged();
}

bool cMacWebView::becomeFirstResponder()
{
    if (mWebView)
        mWebView->hostFocusChanged(true);
    return true;
}

bool cMacWebView::resignFirstResponder()
{
    if (mWebView)
        mWebView->hostFocusChanged(false);
    return true;
}

bool cMacWebView::validateEditAction(zebPlatform::KitEditAction action)
{
    // DELETE is refused here because performEditAction does nothing for it.
    return mWebView != nullptr && action != zebPlatform::KitEditAction::DELETE;
}

void cMacWebView::performEditAction(zebPlatform::KitEditAction action)
{
    using zebPlatform::KitEditAction;
    using zebPlatform::WebEditingCommand;
    if (!mWebView)
        return;
    switch (action) {
    case KitEditAction::CUT: mWebView->performEditingCommand(WebEditingCommand::CUT); break;
    case KitEditAction::COPY: mWebView->performEditingCommand(WebEditingCommand::COPY); break;
    case KitEditAction::PASTE: mWebView->performEditingCommand(WebEditingCommand::PASTE); break;
    case KitEditAction::SELECT_ALL: mWebView->performEditingCommand(WebEditingCommand::SELECT_ALL); break;
    case KitEditAction::DELETE: break;
    }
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
    // The line takes one point on each side: a 200 by 100 box gives {1, 1, 198, 98}. A box
    // narrower than 2 gets width 0, not a negative one.
    return {1, 1, std::max(0.0, b.size.width - 2), std::max(0.0, b.size.height - 2)};
}

void cMacHTMLPaneBox::setContentView(const std::shared_ptr<zebPlatform::KitView>& view)
{
    // The old view leaves the tree before its reference is replaced; a null view just empties the
    // box.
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
