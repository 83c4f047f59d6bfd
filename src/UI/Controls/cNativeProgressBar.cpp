/*
 * Shows a progress bar's range, value and mode on a kit indicator, also when changes arrive off
 * the main thread. A listener method packs what changed into an sPending and hands it to show,
 * which merges it into mPending; flush takes the merged batch on the main thread and apply sets it
 * on the indicator. mMutex guards mPending, mPosted and mPosts; the indicator itself is used
 * outside the lock.
 */
#include "UI/Controls/cNativeProgressBar.h"

#include <climits>

#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "UI/Controls/cNativeSizes.h"

namespace zebUI {

cNativeProgressBar::cNativeProgressBar(cProgressBar* bar)
    : cNativeComponent(bar, false)
{
    setRangeListenerEnabled(true);
    setListeningToInterval(true);
    setListeningToMaximum(true);
    setListeningToMinimum(true);
    setListeningToValue(true);
    setOrientationListenerEnabled(true);
    setIndeterminateListenerEnabled(true);
    setProgressBar(bar);
}

cNativeProgressBar::~cNativeProgressBar() = default;

zebPlatform::KitProgressIndicator* cNativeProgressBar::getIndicator() const
{
    return dynamic_cast<zebPlatform::KitProgressIndicator*>(getNativeView().get());
}

std::shared_ptr<zebPlatform::KitView> cNativeProgressBar::createNativeView()
{
    cProgressBar* bar = getProgressBar();
    if (bar == nullptr)
        return nullptr;
    auto view = std::make_shared<zebPlatform::KitProgressIndicator>(modelBoundsToFrame());
    const bool indeterminate = bar->getIndeterminate()->get();
    view->setIndeterminate(indeterminate);
    if (indeterminate)
        view->startAnimation();
    else
        view->stopAnimation();
    view->setControlSize(zebPlatform::KitControlSize::SMALL);
    view->setMinValue(bar->getRange()->getMinimum()->get());
    view->setMaxValue(bar->getRange()->getMaximum()->get());
    // The value comes with the next change of the value, the bounds or the range.
    view->setDoubleValue(0);
    cNativeSizes::setHeight(getNativeMinimumSize(), 12);
    cNativeSizes::setHeight(getNativeMaximumSize(), 12);
    cNativeSizes::setHeight(bar->getBounds()->getPreferredSize(), 12);
    return view;
}

void cNativeProgressBar::updateIndicator()
{
    cProgressBar* bar = getProgressBar();
    if (bar == nullptr)
        return;
    // Read from the model at the call, not from the event, so a replaced range is picked up too.
    const cProgressBar::tRange* range = bar->getRange();
    sPending update;
    update.bounds = true;
    update.maximum = range->getMaximum()->get();
    update.minimum = range->getMinimum()->get();
    update.value = true;
    update.current = range->getValue()->get();
    update.display = true;
    show(update);
}

void cNativeProgressBar::rangeChanged(zebCore::cPropertyChangeEvent*)
{
    updateIndicator();
}

void cNativeProgressBar::intervalChanged(zebCore::cPropertyChangeEvent*)
{
    updateIndicator();
}

void cNativeProgressBar::maximumChanged(zebCore::cPropertyChangeEvent*)
{
    updateIndicator();
}

void cNativeProgressBar::minimumChanged(zebCore::cPropertyChangeEvent*)
{
    updateIndicator();
}

void cNativeProgressBar::valueChanged(zebCore::cPropertyChangeEvent*)
{
    cProgressBar* bar = getProgressBar();
    if (bar == nullptr)
        return;
    sPending update;
    update.value = true;
    update.current = bar->getRange()->getValue()->get();
    show(update);
}

void cNativeProgressBar::orientationChanged(zebCore::cPropertyChangeEvent*)
{
    updateIndicator();
    cProgressBar* bar = getProgressBar();
    if (bar == nullptr)
        return;
    // The limits first, so that the preferred size is not held to the old ones.
    cNativeSizes::set(getNativeMaximumSize(), INT_MAX, INT_MAX);
    cNativeSizes::set(getNativeMinimumSize(), 0, 0);
    // A vertical bar prefers 24 wide and as tall as possible, any other as wide as possible and 12
    // high. INT_MAX fits because the maximum was opened just above.
    if (bar->getOrientation() == cOrientationType::VERTICAL.get())
        cNativeSizes::set(bar->getBounds()->getPreferredSize(), 24, INT_MAX);
    else
        cNativeSizes::set(bar->getBounds()->getPreferredSize(), INT_MAX, 12);
}

void cNativeProgressBar::indeterminateChanged(zebCore::cPropertyChangeEvent*)
{
    cProgressBar* bar = getProgressBar();
    if (bar == nullptr)
        return;
    sPending update;
    update.indeterminate = true;
    update.animating = bar->getIndeterminate()->get();
    show(update);
}

void cNativeProgressBar::show(const sPending& update)
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Groups not in the update keep what is pending, and a newer value overwrites an older
        // one: values 10, 11 and 12 sent by a worker before the main thread gets to run cost one
        // post and show 12.
        if (update.bounds) {
            mPending.bounds = true;
            mPending.minimum = update.minimum;
            mPending.maximum = update.maximum;
        }
        if (update.value) {
            mPending.value = true;
            mPending.current = update.current;
        }
        if (update.indeterminate) {
            mPending.indeterminate = true;
            mPending.animating = update.animating;
        }
        // Or-ed, so that a later value-only update does not cancel a redraw already asked for.
        mPending.display = mPending.display || update.display;
        // One outstanding post is enough, since flush takes the whole batch. Testing mPosted under
        // the lock that guards the batch means an update either joins the batch still to be taken
        // or posts a new call.
        if (!zebPlatform::isMainThread() && !mPosted) {
            mPosted = true;
            ++mPosts;
            post = true;
        }
    }
    // Outside the lock, because flush locks the same non-recursive mutex. A main-thread update
    // also carries out what workers left pending; their posted call may then find an empty batch,
    // which changes nothing.
    if (zebPlatform::isMainThread()) {
        flush();
        return;
    }
    if (!post)
        return;
    // The call holds the peer, so one let go of meanwhile is still whole when it runs; it asks
    // for the indicator again, which is gone when the bar left the screen.
    zebTypes::tPointer<cNativeProgressBar> self(this);
    zebPlatform::RunLoop::main().post([self] { self->flush(); });
}

void cNativeProgressBar::flush()
{
    sPending update;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Copied out so that apply runs without the lock: other threads can go on adding while the
        // kit works.
        update = mPending;
        mPending = sPending{};
        mPosted = false;
    }
    apply(update);
}

void cNativeProgressBar::apply(const sPending& update)
{
    zebPlatform::KitProgressIndicator* view = getIndicator();
    // The batch is already taken, so without an indicator it is dropped, not kept for a later one.
    if (view == nullptr)
        return;
    // Bounds go before the value: when the maximum grows from 100 to 500 with the value at 300,
    // the value meets the new range.
    if (update.bounds) {
        view->setMaxValue(update.maximum);
        view->setMinValue(update.minimum);
    }
    if (update.value)
        view->setDoubleValue(update.current);
    if (update.indeterminate) {
        view->setIndeterminate(update.animating);
        if (update.animating)
            view->startAnimation();
        else
            view->stopAnimation();
    }
    if (update.display)
        view->displayIfNeeded();
}

int cNativeProgressBar::getPostCount() const
{
    // Locked because show raises the count from other threads. Merged updates and those made on
    // the main thread are not counted.
    std::lock_guard<std::mutex> lock(mMutex);
    return mPosts;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeProgressBar, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cProgressBarListener)
