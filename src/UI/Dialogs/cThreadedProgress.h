#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"

namespace zebUI {

// A progress that mirrors another one (its target) on the main thread: every change of the
// target, on whatever thread, posts a snapshot of the target's values without waiting, and the
// main thread applies the snapshots in order, so widgets bound to the mirror are only touched
// there. A change made on the main thread is applied on a later pass of its loop. Registered
// with the application while it has a target.
class cThreadedProgress : public zebCore::cProgress,
                          public zebCore::cProgressListener,
                          public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cThreadedProgress)

    // The target's values at one change.
    class cThreadedProgressThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cThreadedProgressThreadBoundaryCallEvent)
        cThreadedProgressThreadBoundaryCallEvent(zebCore::cEventProducer* source, int currentValue, int maxValue,
                                                 bool indeterminate, bool cancelable,
                                                 const zebCore::cString* statusString);
        int getCurrentValue() const { return mCurrentValue; }
        int getMaxValue() const { return mMaxValue; }
        bool getIndeterminate() const { return mIndeterminate; }
        bool getCancelable() const { return mCancelable; }
        zebCore::cString* getStatusString() const { return mStatusString.get(); }
        zebCore::cThreadBoundaryCallEvent* clone() const override;

    private:
        int mCurrentValue;
        int mMaxValue;
        bool mIndeterminate;
        bool mCancelable;
        zebTypes::tPointer<zebCore::cString> mStatusString;
    };

    cThreadedProgress();
    explicit cThreadedProgress(zebCore::cProgress* target);
    ~cThreadedProgress() override;

    zebCore::cProgress* getTargetProgress() const { return mTarget.get(); }
    bool setTargetProgress(zebCore::cProgress* target);

    // Passed to the target; nothing without one.
    void cancel() override;
    // The target's; 0 without one.
    int getWeight() const override;

    // On the thread that changed the target: each posts a snapshot.
    void currentValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void maxValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void indeterminateChanged(zebCore::cPropertyChangeEvent* event) override;
    void cancelableChanged(zebCore::cPropertyChangeEvent* event) override;
    void statusStringChanged(zebCore::cPropertyChangeEvent* event) override;
    // Main thread: the mirror takes the values of this progress's own snapshots.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

private:
    void listenToAll();
    void postSnapshot();

    zebTypes::tPointer<zebCore::cProgress> mTarget;
};

} // namespace zebUI
