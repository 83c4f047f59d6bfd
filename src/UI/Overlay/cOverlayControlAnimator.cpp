/*
 * Keeps the running animations in one list and works them off on timer ticks. A request either
 * retargets the entry its control already has or appends a new one, which starts the timer if the
 * list was empty. Each tick steps the entries and drops those that have arrived. Completions run
 * in the middle of a tick and may start or stop animations, so the tick holds what it works on and
 * looks positions up again.
 */
#include "UI/Overlay/cOverlayControlAnimator.h"

#include <algorithm>

#include "UI/Overlay/cOverlayControl.h"

namespace zebUI {

cOverlayControlAnimator::cOCAnimation::cOCAnimation(cOverlayControl* control, const tCompletion& onFinished)
    : mControl(control)
    , mFinished(new zebCore::cBoolean(false))
    , mOnFinished(onFinished)
{
}

cOverlayControlAnimator::cOCAnimation::~cOCAnimation() = default;

bool cOverlayControlAnimator::cOCAnimation::setAlphaTarget(zebCore::cNumber<float>* target)
{
    mAlphaTarget = target;
    return true;
}

bool cOverlayControlAnimator::cOCAnimation::setRectangleTarget(zebMath::cRectangle<int>* target)
{
    mRectangleTarget = target;
    return true;
}

void cOverlayControlAnimator::cOCAnimation::step()
{
    // Held: the completion may let go of the control's last other holder.
    const zebTypes::tPointer<cOCAnimation> self(this);
    if (mAlphaTarget) {
        zebCore::cNumber<float>* alpha = mControl->getAlpha();
        const float c = alpha->get();
        const float t = mAlphaTarget->get();
        // The clamp lands on the target itself, which the exact comparison in isFinished relies
        // on. From 0.125 to 1 the alpha goes 0.375, 0.625, 0.875 and then 1, not 1.125.
        if (c < t)
            alpha->set(std::min(std::max(c + ALPHA_STEP, 0.0f), t));
        else if (c > t)
            alpha->set(std::min(std::max(c - ALPHA_STEP, t), 1.0f));
    }
    if (mRectangleTarget) {
        zebMath::cDimension2<int>* size = mControl->getRectangle()->getSize();
        const int h = size->y;
        const int t = mRectangleTarget->getSize()->y;
        if (h < t)
            size->setValue(1, std::min(h + HEIGHT_STEP, t));
        else if (h > t)
            size->setValue(1, std::max(std::max(h - HEIGHT_STEP, t), 0));
    }
    if (isFinished()) {
        mFinished->set(true);
        if (mOnFinished)
            mOnFinished();
    }
}

bool cOverlayControlAnimator::cOCAnimation::isFinished() const
{
    if (mAlphaTarget && mControl->getAlpha()->get() != mAlphaTarget->get())
        return false;
    // Location and width are compared although step moves only the height, so they must stay at
    // the target's values while the animation runs.
    if (mRectangleTarget) {
        const zebMath::cRectangle<int>* r = mControl->getRectangle();
        if (!r->getLocation()->equalsTuple(mRectangleTarget->getLocation()) ||
            !r->getSize()->equalsTuple(mRectangleTarget->getSize()))
            return false;
    }
    return true;
}

cOverlayControlAnimator::cOverlayControlAnimator()
    : mTimer(new zebUtilities::cTimer(TICK_INTERVAL, -1))
    , mAnimations(new zebCore::cArrayList<cOCAnimation*>(0))
{
    mTimer->addTimerEventListener(this);
}

cOverlayControlAnimator::~cOverlayControlAnimator()
{
    mTimer->stop();
    mTimer->removeTimerEventListener(this);
}

void cOverlayControlAnimator::append(cOCAnimation* animation)
{
    mAnimations->add(animation);
    // A size of one means the list was empty before. Later entries join the ticks already under
    // way.
    if (mAnimations->size() == 1)
        mTimer->start();
}

void cOverlayControlAnimator::animateAlpha(cOverlayControl* control, const float& target,
                                           const tCompletion& onFinished)
{
    if (control == nullptr || control->getAlpha()->get() == target)
        return;
    // The running animation may be a rectangle one. The alpha target then joins it, and its single
    // completion waits until both targets are reached.
    if (cOCAnimation* running = findAnimation(control)) {
        running->setAlphaTarget(new zebCore::cNumber<float>(target));
        return;
    }
    const zebTypes::tPointer<cOCAnimation> animation(new cOCAnimation(control, onFinished));
    animation->setAlphaTarget(new zebCore::cNumber<float>(target));
    append(animation.get());
}

void cOverlayControlAnimator::animateRectangle(cOverlayControl* control, const zebMath::cRectangle<int>& target,
                                               const tCompletion& onFinished)
{
    if (control == nullptr)
        return;
    zebMath::cRectangle<int>* rectangle = control->getRectangle();
    if (rectangle->getLocation()->equalsTuple(target.getLocation()) &&
        rectangle->getSize()->equalsTuple(target.getSize()))
        return;
    // Only the height is stepped: the rest goes to the target at once, so that the animation
    // can end.
    rectangle->setBounds(target.getLocation()->x, target.getLocation()->y, target.getSize()->x,
                         rectangle->getSize()->y);
    // The animation outlives this call, so it keeps its own copy instead of the caller's
    // rectangle.
    auto* copy = new zebMath::cRectangle<int>(target);
    if (cOCAnimation* running = findAnimation(control)) {
        running->setRectangleTarget(copy);
        return;
    }
    // If only the location or width differed, the control is already at the target here, but the
    // completion still waits for the next tick.
    const zebTypes::tPointer<cOCAnimation> animation(new cOCAnimation(control, onFinished));
    animation->setRectangleTarget(copy);
    append(animation.get());
}

void cOverlayControlAnimator::stopAnimation(cOverlayControl* control)
{
    if (cOCAnimation* running = findAnimation(control))
        removeAnimation(running);
}

bool cOverlayControlAnimator::removeAnimation(cOCAnimation* animation)
{
    return animation != nullptr && mAnimations->remove(animation);
}

cOverlayControlAnimator::cOCAnimation* cOverlayControlAnimator::findAnimation(const cOverlayControl* control) const
{
    if (control == nullptr)
        return nullptr;
    const int n = mAnimations->size();
    for (int i = 0; i < n; ++i)
        if (mAnimations->get(i)->getControl() == control)
            return mAnimations->get(i);
    return nullptr;
}

void cOverlayControlAnimator::timerEventOccurred()
{
    if (mAnimations->size() == 0) {
        mTimer->stop();
        return;
    }
    // Held for the tick: a completion may drop the last reference to the animator.
    const zebTypes::tPointer<cOverlayControlAnimator> self(this);
    // Going backwards, removing the current entry leaves the lower positions unchanged, and
    // entries appended by a completion wait for the next tick. A completion may also remove
    // several: if the one at 2 empties a list of three, positions 1 and 0 are skipped by the size
    // check.
    for (int i = mAnimations->size() - 1; i >= 0; --i) {
        if (i >= mAnimations->size())
            continue;
        const zebTypes::tPointer<cOCAnimation> animation(mAnimations->get(i));
        animation->step();
        // Asked again after step, because a completion that requests a further move finds this
        // animation still listed and gives it a new target; it then stays. The position is looked
        // up afresh, as the completion may have shifted or removed the entry.
        if (animation->isFinished()) {
            const int at = mAnimations->indexOf(animation.get());
            if (at >= 0)
                mAnimations->removeAt(at);
        }
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlAnimator, ZEB_FACTORY(zebUI::cOverlayControlAnimator), zebCore::cObject,
                 zebUtilities::cTimerEventListener)
ZEB_DEFINE_CLASS(zebUI::cOverlayControlAnimator::cOCAnimation, ZEB_NO_FACTORY, zebCore::cObject)
