/*
 * Runs one timer for the registered views that animate. A registration, a removal, a replaced
 * boolean or a changed value leads to updateTimer, which looks at the views afresh and starts the
 * timer or lets it go; a tick then repaints the views that animate at that moment.
 */
#include "UI/Graphics2D/cGraphicsViewAnimator.h"

#include <vector>

#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

cGraphicsViewAnimator::cGraphicsViewAnimator()
    : mViews(0)
{
}

cGraphicsViewAnimator::~cGraphicsViewAnimator()
{
    if (mTimer) {
        mTimer->stop();
        mTimer->removeTimerEventListener(this);
        mTimer = nullptr;
    }
}

cGraphicsViewAnimator* cGraphicsViewAnimator::getInstance()
{
    static const zebTypes::tPointer<cGraphicsViewAnimator> instance(new cGraphicsViewAnimator());
    return instance.get();
}

void cGraphicsViewAnimator::addView(cGraphicsView* view)
{
    if (view == nullptr || mViews.contains(view))
        return;
    mViews.add(view);
    view->getAnimating()->addPropertyChangeListener(this);
    // An idle view creates no need for the timer, so nothing is updated for it.
    if (view->getAnimating()->get())
        updateTimer();
}

void cGraphicsViewAnimator::removeView(cGraphicsView* view)
{
    if (view == nullptr || !mViews.contains(view))
        return;
    // Taken out first, so that updateTimer no longer sees this view even if its boolean is still
    // true.
    mViews.remove(view);
    view->getAnimating()->removePropertyChangeListener(this);
    updateTimer();
}

void cGraphicsViewAnimator::animatingReplaced(cGraphicsView* view, zebCore::cBoolean* old)
{
    if (view == nullptr || !mViews.contains(view))
        return;
    // Removing before adding matters when the view still holds old: the listener then ends up
    // attached.
    if (old != nullptr)
        old->removePropertyChangeListener(this);
    view->getAnimating()->addPropertyChangeListener(this);
    updateTimer();
}

bool cGraphicsViewAnimator::isAnyViewAnimating() const
{
    for (int i = 0; i < mViews.getCount(); ++i)
        if (const cGraphicsView* view = mViews.get(i); view != nullptr && view->getAnimating()->get())
            return true;
    return false;
}

void cGraphicsViewAnimator::updateTimer()
{
    if (isAnyViewAnimating()) {
        if (!mTimer) {
            mTimer = new zebUtilities::cTimer(DELAY, -1);
            mTimer->addTimerEventListener(this);
        }
        mTimer->start();
    } else if (mTimer) {
        mTimer->stop();
        mTimer->removeTimerEventListener(this);
        mTimer = nullptr;
    }
}

void cGraphicsViewAnimator::propertyChange(zebCore::cPropertyChangeEvent*)
{
    // The event is not read: when one view stops, another may still need the timer, so the whole
    // list decides.
    updateTimer();
}

void cGraphicsViewAnimator::timerEventOccurred()
{
    if (!mTimer)
        return;
    // A repaint may register or remove views: walk a copy.
    std::vector<cGraphicsView*> views;
    for (int i = 0; i < mViews.getCount(); ++i)
        views.push_back(mViews.get(i));
    // The list does not keep views alive. If repainting one destroys another, that one's
    // destructor takes it out of mViews, and contains rejects the copied pointer before it is
    // used.
    for (cGraphicsView* view : views)
        if (view != nullptr && mViews.contains(view) && view->getAnimating()->get())
            view->repaint();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGraphicsViewAnimator, ZEB_FACTORY(zebUI::cGraphicsViewAnimator), zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebUtilities::cTimerEventListener)
