#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Layout/cOrientationType.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUI {

// A progress bar over an integer range model, determinate or not. It can follow a progress:
// every change of the progress's current value, maximum or indeterminate flag is copied into
// the range (minimum 0) and the bar's own flag. Progresses may be advanced on any thread.
class cProgressBar : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cProgressBar)
    using tRange = zebUtilities::cBoundedRangeModel<int>;
    static const zebCore::cProperty* RANGE_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    static const zebCore::cProperty* INDETERMINATE_PROPERTY;
    static const zebCore::cProperty* PROGRESS_PROPERTY;

    // Tells the bar of its progress's changes.
    class cProgressBarProgressListener : public zebCore::cProgressListener
    {
    public:
        ZEB_DECLARE_CLASS(cProgressBarProgressListener)
        explicit cProgressBarProgressListener(cProgressBar* bar);
        void currentValueChanged(zebCore::cPropertyChangeEvent* event) override;
        void maxValueChanged(zebCore::cPropertyChangeEvent* event) override;
        void indeterminateChanged(zebCore::cPropertyChangeEvent* event) override;
        void forgetBar() { mBar = nullptr; }

    private:
        cProgressBar* mBar;
    };

    // A new range that does not snap, horizontal, determinate, no progress.
    cProgressBar();
    ~cProgressBar() override;

    tRange* getRange() const { return mRange.get(); }
    const cOrientationType* getOrientation() const { return mOrientation.get(); }
    zebCore::cBoolean* getIndeterminate() const { return mIndeterminate.get(); }
    zebCore::cProgress* getProgress() const { return mProgress.get(); }

    // Each refuses null.
    bool setRange(tRange* range);
    bool setOrientation(const cOrientationType* orientation);
    bool setIndeterminate(zebCore::cBoolean* indeterminate);
    // Null is accepted (the bar keeps the values it copied last). Follows the progress now held
    // and copies its values, also when it was held already.
    bool setProgress(zebCore::cProgress* progress);
    // Copies the progress's values into the range (minimum 0, maximum, value) and the flag.
    void updateFromProgress();

private:
    zebTypes::tPointer<tRange> mRange;
    zebTypes::tPointer<const cOrientationType> mOrientation;
    zebTypes::tPointer<zebCore::cBoolean> mIndeterminate;
    zebTypes::tPointer<zebCore::cProgress> mProgress;
    zebTypes::tPointer<cProgressBarProgressListener> mProgressListener;
};

} // namespace zebUI
