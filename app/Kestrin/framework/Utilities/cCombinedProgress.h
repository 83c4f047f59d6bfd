#pragma once

#include <atomic>

#include "Core/Application/cProgress.h"
#include "Core/Collections/cList.h"
#include "Core/Events/EventBase.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// One progress over an ordered list of weighted child progresses completed one after another:
// the maximum is the sum of the weights times 100, the value 100 per weight unit of the
// children completed plus the completed share of the current one; the status text and the
// indeterminate flag follow the current child. Combined progresses nest.
//
// Threads: no lock. It follows the current child on the thread the child reports on, and
// fires its own events there; `cancel` may come from another thread.
class cCombinedProgress : public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cCombinedProgress)

    cCombinedProgress();
    explicit cCombinedProgress(zebCore::cList<zebCore::cProgress*>* children);
    ~cCombinedProgress() override;

    zebCore::cList<zebCore::cProgress*>* getChildren() const { return mChildren.get(); }
    // The caller initialises afterwards.
    void setChildren(zebCore::cList<zebCore::cProgress*>* children);
    // Connects to the children and starts at the first (nested combined progresses first).
    virtual void initialize();

    // Cancels the children not yet complete, from the last one down to the current one.
    void cancel() override;
    // The sum of the children's weights.
    int getWeight() const override;

    // The child at the current index, or null.
    zebCore::cProgress* getCurrentChild() const;
    int getCurrentIndex() const { return mCurrentIndex; }

    void onChildValueChanged(int value);
    void onChildMaxValueChanged(int value);
    void onChildStatusStringChanged(const zebCore::cString& text);
    void onChildIndeterminateChanged(bool indeterminate);

    zebCore::EventBase<zebCore::cList<zebCore::cProgress*>*> childrenChanged;

private:
    void advanceTo(int index);
    void attachCurrentChild();
    void detachPreviousChild();
    void detach(zebCore::cProgress* child);
    void updateValue();

    zebTypes::tPointer<zebCore::cList<zebCore::cProgress*>> mChildren;
    zebTypes::tPointer<zebCore::cProgress> mCurrentChild;
    zebTypes::tPointer<zebCore::cProgress> mPreviousChild;
    // Read by a cancel from another thread.
    std::atomic<int> mCurrentIndex{-1};
    int mCompletedWeight = 0;
};

} // namespace zebUtilities
