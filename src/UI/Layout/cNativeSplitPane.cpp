/*
 * Creates the platform split view for a split pane, sets its orientation and carries divider drags
 * back to the model. During a drag the delegate answers the view's questions about limits and
 * remembers the proposed position; the callback after the resize then writes it to the pane's
 * divider location. The delegate reads orientation and child sizes anew on each call, so it holds
 * no copies that could go stale.
 */
#include "UI/Layout/cNativeSplitPane.h"

#include <algorithm>
#include <climits>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Platform/Kit/KitSplitView.h"
#include "UI/Layout/LayoutArithmetic.h"
#include "UI/Layout/cSplitPane.h"

namespace zebUI {

namespace {

// Turns the user's divider drags into the model's location: the limits are the children's,
// and the position proposed during a drag is handed to the model once the subviews were
// resized; the model clamps it and lays out.
class cMacSplitPaneDelegate : public zebPlatform::KitSplitViewDelegate
{
public:
    // Both pointers are raw and used unchecked, so pane and view must outlive any call to the
    // delegate.
    cMacSplitPaneDelegate(cSplitPane* splitPane, zebPlatform::KitSplitView* splitView)
        : mSplitPane(splitPane)
        , mSplitView(splitView)
    {
    }

    bool canCollapseSubview(zebPlatform::KitSplitView& view, zebPlatform::KitView* subview) override
    {
        // A child may collapse only when the other can fill the pane.
        const bool first = !view.subviews().empty() && view.subviews()[0].get() == subview;
        const double other = maximumOf(first ? mSplitPane->getBottomRightComponent() : mSplitPane->getTopLeftComponent());
        return other >= available();
    }
    double constrainMaxCoordinate(zebPlatform::KitSplitView&, double, int) override
    {
        // The first child's maximum and the second child's minimum both cap the position. With 290
        // available, a first maximum of 200 and a second minimum of 100 give min(200, 190) = 190.
        return std::min(maximumOf(mSplitPane->getTopLeftComponent()),
                        available() - minimumOf(mSplitPane->getBottomRightComponent()));
    }
    double constrainMinCoordinate(zebPlatform::KitSplitView&, double, int) override
    {
        // The mirror case: with 290 available, a first minimum of 50 and a second maximum of 260
        // give max(50, 30) = 50. A missing second child makes the other term hugely negative, so
        // the first minimum decides.
        return std::max(minimumOf(mSplitPane->getTopLeftComponent()),
                        available() - maximumOf(mSplitPane->getBottomRightComponent()));
    }
    double constrainSplitPosition(zebPlatform::KitSplitView&, double proposed, int) override
    {
        // Kept until splitViewDidResizeSubviews picks it up; the view itself gets the position
        // back unchanged.
        mProposedPosition = truncateLength(static_cast<float>(proposed));
        return proposed;
    }
    void splitViewDidResizeSubviews(zebPlatform::KitSplitView& view) override
    {
        const auto& subviews = view.subviews();
        zebCore::cNumber<int>* location = mSplitPane->getDividerLocation();
        const int proposed = mProposedPosition;
        // Cleared before the location is set, so that a resize set off by that change does not
        // apply the same proposal twice.
        mProposedPosition = -1;
        // A collapsed child takes precedence over the proposal and puts the divider at one end: 0
        // for the first, the available length for the second. A resize with neither a collapse nor
        // a proposal leaves the location alone.
        if (!subviews.empty() && view.isSubviewCollapsed(subviews[0].get())) {
            location->set(0);
        } else if (subviews.size() == 2 && view.isSubviewCollapsed(subviews[1].get())) {
            location->set(static_cast<int>(available()));
        } else if (proposed != -1) {
            view.setNeedsDisplay(true);
            location->set(proposed);
        }
    }

private:
    // The pane's own width (side by side) or height, less the divider.
    double available() const
    {
        const zebMath::cDimension2<int>* size = mSplitPane->getBounds()->getSize();
        const zebCore::cNumber<int>* thickness = mSplitPane->getDividerThickness();
        // A pane 300 wide with a divider of 10 gives 290.
        return static_cast<double>(mSplitView->isVertical() ? size->x : size->y) -
               (thickness != nullptr ? thickness->get() : 0);
    }
    int along() const { return mSplitView->isVertical() ? 0 : 1; }
    // A missing child has no limits.
    double minimumOf(const cComponent* child) const
    {
        return child != nullptr ? child->getBounds()->getMinimumSize()->getValues()[along()] : 0;
    }
    double maximumOf(const cComponent* child) const
    {
        return child != nullptr ? child->getBounds()->getMaximumSize()->getValues()[along()] : INT_MAX;
    }

    cSplitPane* mSplitPane;
    zebPlatform::KitSplitView* mSplitView;
    // -1 means that no drag position is waiting.
    int mProposedPosition = -1;
};

} // namespace

cNativeSplitPane::cNativeSplitPane(cSplitPane* splitPane)
    : cNativeContainer(splitPane)
    , mDividerThickness(new zebCore::cNumber<int>(0))
{
    setOrientationListenerEnabled(true);
    setSplitPane(splitPane);
}

// Detaches from the pane, mirroring the attach in the constructor.
cNativeSplitPane::~cNativeSplitPane()
{
    setSplitPane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeSplitPane::createNativeView()
{
    cSplitPane* pane = getSplitPane();
    auto view = std::make_shared<zebPlatform::KitSplitView>(modelBoundsToFrame());
    // Without a pane the view is returned bare, with no orientation set and no delegate.
    if (pane == nullptr)
        return view;
    view->setVertical(pane->getOrientation() == cOrientationType::VERTICAL.get());
    view->setDelegate(std::make_shared<cMacSplitPaneDelegate>(pane, view.get()));
    mDividerThickness->set(static_cast<int>(view->dividerThickness()));
    return view;
}

void cNativeSplitPane::orientationChanged(zebCore::cPropertyChangeEvent*)
{
    auto* view = dynamic_cast<zebPlatform::KitSplitView*>(getNativeView().get());
    cSplitPane* pane = getSplitPane();
    // The native view may be missing or of another type, in which case nothing is done;
    // createNativeView sets the orientation itself.
    if (view != nullptr && pane != nullptr)
        view->setVertical(pane->getOrientation() == cOrientationType::VERTICAL.get());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeSplitPane, ZEB_NO_FACTORY, zebUI::cNativeContainer)
