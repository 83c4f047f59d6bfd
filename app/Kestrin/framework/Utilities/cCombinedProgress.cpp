#include "Kestrin/framework/Utilities/cCombinedProgress.h"

#include "Core/Collections/cArrayList.h"

namespace zebUtilities {

cCombinedProgress::cCombinedProgress()
    : mChildren(new zebCore::cArrayList<zebCore::cProgress*>(0))
{
}

cCombinedProgress::cCombinedProgress(zebCore::cList<zebCore::cProgress*>* children)
    : mChildren(children)
{
}

cCombinedProgress::~cCombinedProgress()
{
    detach(mCurrentChild.get());
    detach(mPreviousChild.get());
}

void cCombinedProgress::setChildren(zebCore::cList<zebCore::cProgress*>* children)
{
    if (children == mChildren.get())
        return;
    mChildren = children;
    childrenChanged.fire(children);
}

void cCombinedProgress::initialize()
{
    detachPreviousChild();
    if (mChildren) {
        for (int i = 0; i < mChildren->size(); ++i)
            if (auto* nested = dynamic_cast<cCombinedProgress*>(mChildren->get(i)))
                nested->initialize();
    }
    getMaxValue()->set(getWeight() * 100);
    mCompletedWeight = 0;
    advanceTo(0);
}

zebCore::cProgress* cCombinedProgress::getCurrentChild() const
{
    const int index = mCurrentIndex;
    if (!mChildren || index < 0 || index >= mChildren->size())
        return nullptr;
    return mChildren->get(index);
}

void cCombinedProgress::advanceTo(int index)
{
    const int count = mChildren ? mChildren->size() : 0;
    if (index < 0 || index > count)
        return;
    mCurrentIndex = index;
    if (index > 0) {
        zebCore::cProgress* before = mChildren->get(index - 1);
        mCompletedWeight += before != nullptr ? before->getWeight() : 0;
    }
    attachCurrentChild();
    updateValue();
    // The child may have completed in updateValue, moving the index on.
    if (zebCore::cProgress* child = getCurrentChild()) {
        const zebCore::cString text(*child->getStatusString());
        detachPreviousChild();
        getStatusString()->set(text);
        const bool indeterminate = child->getIndeterminate()->get();
        detachPreviousChild();
        getIndeterminate()->set(indeterminate);
    }
}

void cCombinedProgress::attachCurrentChild()
{
    zebCore::cProgress* child = getCurrentChild();
    if (mCurrentChild.get() == child)
        return;
    if (mPreviousChild)
        detach(mPreviousChild.get());
    mPreviousChild = mCurrentChild.get();
    mCurrentChild = child;
    if (child != nullptr) {
        child->currentValueChanged.connect(this, &cCombinedProgress::onChildValueChanged);
        child->maxValueChanged.connect(this, &cCombinedProgress::onChildMaxValueChanged);
        child->statusStringChanged.connect(this, &cCombinedProgress::onChildStatusStringChanged);
        child->indeterminateChanged.connect(this, &cCombinedProgress::onChildIndeterminateChanged);
    }
}

void cCombinedProgress::detach(zebCore::cProgress* child)
{
    if (child == nullptr)
        return;
    child->currentValueChanged.disconnect(this, &cCombinedProgress::onChildValueChanged);
    child->maxValueChanged.disconnect(this, &cCombinedProgress::onChildMaxValueChanged);
    child->statusStringChanged.disconnect(this, &cCombinedProgress::onChildStatusStringChanged);
    child->indeterminateChanged.disconnect(this, &cCombinedProgress::onChildIndeterminateChanged);
}

void cCombinedProgress::detachPreviousChild()
{
    if (!mPreviousChild)
        return;
    // Not when the previous child became current again (a second initialize).
    if (mPreviousChild.get() != mCurrentChild.get())
        detach(mPreviousChild.get());
    mPreviousChild = nullptr;
}

void cCombinedProgress::updateValue()
{
    zebCore::cProgress* child = mCurrentChild.get();
    if (child == nullptr || child != getCurrentChild()) {
        getCurrentValue()->set(mCompletedWeight * 100);
        return;
    }
    const int value = child->getCurrentValue()->get();
    const int maximum = child->getMaxValue()->get();
    if (value < maximum) {
        const float share = static_cast<float>(value) / static_cast<float>(maximum);
        const float weighted = static_cast<float>(child->getWeight()) * share * 100.0f;
        getCurrentValue()->set(static_cast<int>(weighted) + mCompletedWeight * 100);
    } else {
        advanceTo(mCurrentIndex + 1);
    }
}

void cCombinedProgress::onChildValueChanged(int)
{
    detachPreviousChild();
    updateValue();
}

void cCombinedProgress::onChildMaxValueChanged(int)
{
    detachPreviousChild();
    updateValue();
}

void cCombinedProgress::onChildStatusStringChanged(const zebCore::cString& text)
{
    detachPreviousChild();
    getStatusString()->set(text);
}

void cCombinedProgress::onChildIndeterminateChanged(bool indeterminate)
{
    detachPreviousChild();
    getIndeterminate()->set(indeterminate);
}

int cCombinedProgress::getWeight() const
{
    int weight = 0;
    if (mChildren)
        for (int i = 0; i < mChildren->size(); ++i)
            if (zebCore::cProgress* child = mChildren->get(i))
                weight += child->getWeight();
    return weight;
}

void cCombinedProgress::cancel()
{
    const zebTypes::tPointer<zebCore::cList<zebCore::cProgress*>> children(mChildren.get());
    if (!children)
        return;
    const int last = children->size() - 1;
    const int current = mCurrentIndex;
    const int first = current < 0 ? 0 : current;
    for (int i = last; i >= first; --i)
        if (zebCore::cProgress* child = children->get(i))
            child->cancel();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cCombinedProgress, ZEB_FACTORY(zebUtilities::cCombinedProgress), zebCore::cProgress)
