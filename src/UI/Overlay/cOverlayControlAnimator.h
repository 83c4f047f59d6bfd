#pragma once

#include <functional>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Math/Rectangles/cRectangle.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebUI {

class cOverlayControl;

// Moves overlay controls step by step toward a target alpha or height, one step every 16 ms
// on a timer of the main run loop (alpha by 0.25, height by 15 pixels, never past the
// target), and calls the requester's completion in the tick that reaches the target. A
// control has at most one animation: a new request for an animating control changes the
// target of the running one (whose first completion stays). The timer runs only while there
// is work. Main thread only.
class cOverlayControlAnimator : public virtual zebCore::cObject, public zebUtilities::cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlAnimator)

    static constexpr long long TICK_INTERVAL = 16;
    static constexpr float ALPHA_STEP = 0.25f;
    static constexpr int HEIGHT_STEP = 15;

    using tCompletion = std::function<void()>;

    // One running animation; it holds its control.
    class cOCAnimation : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cOCAnimation)

        cOCAnimation(cOverlayControl* control, const tCompletion& onFinished);
        ~cOCAnimation() override;

        cOverlayControl* getControl() const { return mControl.get(); }
        zebCore::cBoolean* getFinished() const { return mFinished.get(); }
        zebCore::cNumber<float>* getAlphaTarget() const { return mAlphaTarget.get(); }
        zebMath::cRectangle<int>* getRectangleTarget() const { return mRectangleTarget.get(); }
        // Null accepted: no target of that kind.
        bool setAlphaTarget(zebCore::cNumber<float>* target);
        bool setRectangleTarget(zebMath::cRectangle<int>* target);

        // One tick: the alpha and the height move a step toward their targets; on reaching
        // them the finished boolean turns true and the completion is called.
        void step();
        // Every target there is has been reached.
        bool isFinished() const;

    private:
        cOCAnimation(const cOCAnimation&) = delete;
        cOCAnimation& operator=(const cOCAnimation&) = delete;

        zebTypes::tPointer<cOverlayControl> mControl;
        zebTypes::tPointer<zebCore::cBoolean> mFinished;
        zebTypes::tPointer<zebCore::cNumber<float>> mAlphaTarget;
        zebTypes::tPointer<zebMath::cRectangle<int>> mRectangleTarget;
        tCompletion mOnFinished;
    };

    cOverlayControlAnimator();
    // Stops the timer first.
    ~cOverlayControlAnimator() override;

    // Nothing for a null control or a control already at the target (the completion is then
    // never called).
    void animateAlpha(cOverlayControl* control, const float& target, const tCompletion& onFinished);
    // Only the height steps; the location and width are set at once when the request is made.
    void animateRectangle(cOverlayControl* control, const zebMath::cRectangle<int>& target,
                          const tCompletion& onFinished);
    // Drops the control's animation where it stands, without its completion.
    void stopAnimation(cOverlayControl* control);
    // False for null or an animation not in the list.
    bool removeAnimation(cOCAnimation* animation);
    cOCAnimation* findAnimation(const cOverlayControl* control) const;

    zebUtilities::cTimer* getTimer() const { return mTimer.get(); }
    zebCore::cArrayList<cOCAnimation*>* getAnimations() const { return mAnimations.get(); }

    // One tick: every animation steps (from the last to the first) and the finished ones go;
    // a tick that finds none stops the timer.
    void timerEventOccurred() override;

private:
    cOverlayControlAnimator(const cOverlayControlAnimator&) = delete;
    cOverlayControlAnimator& operator=(const cOverlayControlAnimator&) = delete;

    void append(cOCAnimation* animation);

    zebTypes::tPointer<zebUtilities::cTimer> mTimer;
    zebTypes::tPointer<zebCore::cArrayList<cOCAnimation*>> mAnimations;
};

} // namespace zebUI
