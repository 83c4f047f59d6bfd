#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebUI {

class cGraphicsView;

// Repaints the graphics views that animate, about thirty times a second: one timer runs while
// at least one registered view's ANIMATING value is true, and each of its ticks asks every
// such view to repaint. There is one in the process; every graphics view registers with it
// for its lifetime. Registration, changes and ticks come on the main thread.
class cGraphicsViewAnimator : public virtual zebCore::cObject,
                              private zebCore::cPropertyChangeListener,
                              private zebUtilities::cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cGraphicsViewAnimator)

    static constexpr long long DELAY = 33;

    cGraphicsViewAnimator();
    ~cGraphicsViewAnimator() override;

    // The process-wide animator.
    static cGraphicsViewAnimator* getInstance();

    // Registers the view (not retained) and follows its ANIMATING boolean; a view registered
    // already changes nothing.
    void addView(cGraphicsView* view);
    // Forgets the view; an unregistered one changes nothing.
    void removeView(cGraphicsView* view);
    // The view's ANIMATING boolean was replaced by another object: follows the new one.
    void animatingReplaced(cGraphicsView* view, zebCore::cBoolean* old);
    bool isAnyViewAnimating() const;
    // Starts the timer while a view animates, else stops and lets go of it.
    void updateTimer();
    // The timer while one runs, else null.
    zebUtilities::cTimer* getTimer() const { return mTimer.get(); }
    int getViewCount() const { return mViews.getCount(); }

private:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void timerEventOccurred() override;

    zebCore::cRawArray<cGraphicsView*> mViews;
    zebTypes::tPointer<zebUtilities::cTimer> mTimer;
};

} // namespace zebUI
