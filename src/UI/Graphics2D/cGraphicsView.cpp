/*
 * Ties a view to the shared animator from construction to destruction, moves the animator to a new
 * ANIMATING boolean when one is set, and passes gesture switching on to the gesture producer.
 */
#include "UI/Graphics2D/cGraphicsView.h"

#include "UI/Graphics2D/cGraphicsViewAnimator.h"

namespace zebUI {

namespace {

// The animator is made before any graphics view and kept for the run.
cGraphicsViewAnimator* const gAnimator = cGraphicsViewAnimator::getInstance();

} // namespace

// A view built during static initialisation, before gAnimator is set, finds it null and fetches
// the same instance itself.
cGraphicsView::cGraphicsView()
    : cComponent(false)
    , mAnimating(new zebCore::cBoolean(false))
    , mAnimator(gAnimator != nullptr ? gAnimator : cGraphicsViewAnimator::getInstance())
{
    mAnimator->addView(this);
}

cGraphicsView::~cGraphicsView()
{
    // removeView still reads the ANIMATING boolean to stop listening to it, so this must come
    // before mAnimating is let go.
    mAnimator->removeView(this);
    mAnimator = nullptr;
    mAnimating = nullptr;
}

bool cGraphicsView::setAnimating(zebCore::cBoolean* animating)
{
    if (animating == nullptr)
        return false;
    if (animating == mAnimating.get())
        return true;
    // Holds the old boolean through the swap, as the animator still has to take its listener off
    // it.
    zebTypes::tPointer<zebCore::cBoolean> old(mAnimating.get());
    const bool changed = setNonNullObjectProperty(this, ANIMATING_PROPERTY, mAnimating, animating);
    mAnimator->animatingReplaced(this, old.get());
    return changed;
}

bool cGraphicsView::isGestureInputAvailable() { return false; }

void cGraphicsView::configureGestureInput(const zebCore::cObject*) {}

void cGraphicsView::enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    if (gesture)
        enableGestureEvents();
    cComponent::enableEvents(mouse, motion, key, gesture);
}

void cGraphicsView::disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    if (gesture)
        disableGestureEvents();
    cComponent::disableEvents(mouse, motion, key, gesture);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGraphicsView, ZEB_NO_FACTORY, zebUI::cComponent, zebUI::cGestureEventProducer,
                 zebImaging::cImageFactory<unsigned char>)
ZEB_DEFINE_PROPERTY(zebUI::cGraphicsView, ANIMATING_PROPERTY, "animating", zebCore::cBoolean, nullptr, nullptr)
