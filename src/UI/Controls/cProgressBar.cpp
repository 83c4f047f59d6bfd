/*
 * Keeps a progress bar's range and indeterminate flag in step with a progress it may follow.
 * setProgress stores the progress, points the inner listener at it and copies its values at once.
 * After that, each listener callback ends in the same full copy by updateFromProgress. Without a
 * progress, the range and flag are simply the caller's to set.
 */
#include "UI/Controls/cProgressBar.h"

#include "UI/Controls/cNativeProgressBar.h"

namespace zebUI {

cProgressBar::cProgressBarProgressListener::cProgressBarProgressListener(cProgressBar* bar)
    : mBar(bar)
{
    // updateFromProgress reads all three values, so a switch left off would let that value lag
    // until another one changed.
    listenToCurrentValue(true);
    listenToMaxValue(true);
    listenToIndeterminate(true);
}

void cProgressBar::cProgressBarProgressListener::currentValueChanged(zebCore::cPropertyChangeEvent*)
{
    if (mBar != nullptr)
        mBar->updateFromProgress();
}

void cProgressBar::cProgressBarProgressListener::maxValueChanged(zebCore::cPropertyChangeEvent*)
{
    if (mBar != nullptr)
        mBar->updateFromProgress();
}

void cProgressBar::cProgressBarProgressListener::indeterminateChanged(zebCore::cPropertyChangeEvent*)
{
    if (mBar != nullptr)
        mBar->updateFromProgress();
}

cProgressBar::cProgressBar()
    : cComponent(false)
    , mRange(new tRange(false))
    , mOrientation(cOrientationType::HORIZONTAL.get())
    , mIndeterminate(new zebCore::cBoolean(false))
    , mProgressListener(new cProgressBarProgressListener(this))
{
    // The peer is made in the body, once the fields are filled, because it is handed the bar
    // itself.
    setNativeComponent(new cNativeProgressBar(this));
}

cProgressBar::~cProgressBar()
{
    // The listener is an object of its own that something else may still hold, so it is taken off
    // the progress and then loses its pointer to the bar.
    mProgressListener->setProgress(nullptr);
    mProgressListener->forgetBar();
}

bool cProgressBar::setRange(tRange* range)
{
    // Nothing is copied from a followed progress here: a new range gets those values at the next
    // updateFromProgress.
    return setNonNullObjectProperty(this, RANGE_PROPERTY, mRange, range);
}

bool cProgressBar::setOrientation(const cOrientationType* orientation)
{
    return setNonNullObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

bool cProgressBar::setIndeterminate(zebCore::cBoolean* indeterminate)
{
    return setNonNullObjectProperty(this, INDETERMINATE_PROPERTY, mIndeterminate, indeterminate);
}

bool cProgressBar::setProgress(zebCore::cProgress* progress)
{
    setObjectProperty(this, PROGRESS_PROPERTY, mProgress, progress);
    // The listener gets the progress the bar now holds rather than the argument, so the two cannot
    // differ.
    mProgressListener->setProgress(mProgress.get());
    updateFromProgress();
    return true;
}

void cProgressBar::updateFromProgress()
{
    zebCore::cProgress* progress = mProgress.get();
    if (progress == nullptr)
        return;
    // The limits go before the value: when a progress moves from a maximum of 10 to one of 100
    // with 50 done, a value set first would meet the old limit of 10.
    mRange->getMinimum()->set(0);
    mRange->getMaximum()->set(progress->getMaxValue()->get());
    mRange->getValue()->set(progress->getCurrentValue()->get());
    mIndeterminate->set(progress->getIndeterminate()->get());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cProgressBar, ZEB_FACTORY(zebUI::cProgressBar), zebUI::cComponent)
ZEB_DEFINE_CLASS(zebUI::cProgressBar::cProgressBarProgressListener, ZEB_NO_FACTORY, zebCore::cProgressListener)
ZEB_DEFINE_PROPERTY(zebUI::cProgressBar, RANGE_PROPERTY, "range", zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cProgressBar, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cProgressBar, INDETERMINATE_PROPERTY, "indeterminate", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cProgressBar, PROGRESS_PROPERTY, "progress", zebCore::cProgress, nullptr, nullptr)
