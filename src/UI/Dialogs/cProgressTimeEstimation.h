#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Platform/RunLoop.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebUI {

// Follows a progress counted in thousands of bytes (its source) and adds to the source's status
// a line with the amount done, the total, the speed and the time left. Samples at most once a
// second, on every change of the source and every 2 seconds from its timer; the speed is
// smoothed, and four samples in a row without progress drop it to 0. Main thread: its source
// must change there (a threaded progress), and the timer ticks on the thread of the first
// sample. Times are read from that thread's run-loop clock, which is monotonic: the estimate
// goes on across midnight and changes of the wall clock.
class cProgressTimeEstimation : public zebCore::cProgress,
                                public zebCore::cProgressListener,
                                public zebUtilities::cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cProgressTimeEstimation)

    explicit cProgressTimeEstimation(const bool& withTimer = true);
    cProgressTimeEstimation(zebCore::cProgress* source, const bool& withTimer);
    ~cProgressTimeEstimation() override;

    // Passed to the source; nothing without one.
    void cancel() override;
    // The source's; 0 without one.
    int getWeight() const override;

    zebCore::cProgress* getProgress() const override { return cProgressListener::getProgress(); }
    // Null: own values 0, empty status, the timer stopped.
    bool setProgress(zebCore::cProgress* progress) override;

    void currentValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void maxValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void indeterminateChanged(zebCore::cPropertyChangeEvent* event) override;
    void cancelableChanged(zebCore::cPropertyChangeEvent* event) override;
    void timerEventOccurred() override;

    // The line appended to the source's status.
    zebCore::cString* getEstimateText() const { return mEstimateText.get(); }
    zebUtilities::cTimer* getTimer() const { return mTimer.get(); }

private:
    void renewTimer();
    void reset();
    void update();
    // Text of a localised message.
    static zebCore::cString localized(int id);

    bool mSampling = false;
    zebPlatform::RunLoopTime mLastSampleTime{0};
    int mLastSampleValue = 0;
    // Value units per millisecond.
    float mRate = 0;
    int mStallCount = 0;
    zebTypes::tPointer<zebCore::cString> mEstimateText;
    zebTypes::tPointer<zebUtilities::cTimer> mTimer;
};

} // namespace zebUI
