#include "UI/Dialogs/cThreadedProgress.h"

#include "UI/Application/cApplication.h"

namespace zebUI {

cThreadedProgress::cThreadedProgressThreadBoundaryCallEvent::cThreadedProgressThreadBoundaryCallEvent(
    zebCore::cEventProducer* source, int currentValue, int maxValue, bool indeterminate, bool cancelable,
    const zebCore::cString* statusString)
    : cThreadBoundaryCallEvent(source)
    , mCurrentValue(currentValue)
    , mMaxValue(maxValue)
    , mIndeterminate(indeterminate)
    , mCancelable(cancelable)
    , mStatusString(statusString != nullptr ? new zebCore::cString(*statusString) : nullptr)
{
}

zebCore::cThreadBoundaryCallEvent* cThreadedProgress::cThreadedProgressThreadBoundaryCallEvent::clone() const
{
    return new cThreadedProgressThreadBoundaryCallEvent(getSource(), mCurrentValue, mMaxValue, mIndeterminate,
                                                        mCancelable, mStatusString.get());
}

cThreadedProgress::cThreadedProgress()
{
    listenToAll();
}

cThreadedProgress::cThreadedProgress(zebCore::cProgress* target)
    : mTarget(target)
{
    if (mTarget) {
        getMaxValue()->set(mTarget->getMaxValue()->get());
        getCurrentValue()->set(mTarget->getCurrentValue()->get());
        getIndeterminate()->set(mTarget->getIndeterminate()->get());
        getCancelable()->set(mTarget->getCancelable()->get());
        if (const zebCore::cString* status = mTarget->getStatusString())
            getStatusString()->set(*status);
    }
    listenToAll();
    cProgressListener::setProgress(mTarget.get());
    if (mTarget)
        if (cApplication* application = cApplication::getInstance())
            application->addThreadBoundaryCallListener(this);
}

cThreadedProgress::~cThreadedProgress()
{
    cProgressListener::setProgress(nullptr);
}

void cThreadedProgress::listenToAll()
{
    listenToCurrentValue(true);
    listenToMaxValue(true);
    listenToIndeterminate(true);
    listenToCancelable(true);
    listenToStatusString(true);
}

bool cThreadedProgress::setTargetProgress(zebCore::cProgress* target)
{
    const zebTypes::tPointer<zebCore::cProgress> old(mTarget.get());
    if (target != old.get())
        mTarget = target;
    cProgressListener::setProgress(mTarget.get());
    cApplication* application = cApplication::getInstance();
    if (mTarget) {
        if (!old && application != nullptr)
            application->addThreadBoundaryCallListener(this);
        postSnapshot();
    } else if (application != nullptr) {
        application->removeThreadBoundaryCallListener(this);
    }
    return true;
}

void cThreadedProgress::cancel()
{
    if (const zebTypes::tPointer<zebCore::cProgress> target = mTarget.get())
        target->cancel();
}

int cThreadedProgress::getWeight() const
{
    return mTarget ? mTarget->getWeight() : 0;
}

void cThreadedProgress::currentValueChanged(zebCore::cPropertyChangeEvent*)
{
    postSnapshot();
}

void cThreadedProgress::maxValueChanged(zebCore::cPropertyChangeEvent*)
{
    postSnapshot();
}

void cThreadedProgress::indeterminateChanged(zebCore::cPropertyChangeEvent*)
{
    postSnapshot();
}

void cThreadedProgress::cancelableChanged(zebCore::cPropertyChangeEvent*)
{
    postSnapshot();
}

void cThreadedProgress::statusStringChanged(zebCore::cPropertyChangeEvent*)
{
    postSnapshot();
}

void cThreadedProgress::postSnapshot()
{
    const zebTypes::tPointer<zebCore::cProgress> target(mTarget.get());
    cApplication* application = cApplication::getInstance();
    if (!target || application == nullptr)
        return;
    const zebTypes::tPointer<cThreadedProgressThreadBoundaryCallEvent> event(new cThreadedProgressThreadBoundaryCallEvent(
        this, target->getCurrentValue()->get(), target->getMaxValue()->get(), target->getIndeterminate()->get(),
        target->getCancelable()->get(), target->getStatusString()));
    application->sendThreadBoundaryCallEvent(event.get(), false);
}

void cThreadedProgress::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    const auto* snapshot = dynamic_cast<const cThreadedProgressThreadBoundaryCallEvent*>(event);
    if (snapshot == nullptr || snapshot->getSource() != static_cast<zebCore::cEventProducer*>(this))
        return;
    getMaxValue()->set(snapshot->getMaxValue());
    getCurrentValue()->set(snapshot->getCurrentValue());
    getIndeterminate()->set(snapshot->getIndeterminate());
    getCancelable()->set(snapshot->getCancelable());
    if (const zebCore::cString* status = snapshot->getStatusString())
        getStatusString()->set(*status);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cThreadedProgress, ZEB_FACTORY(zebUI::cThreadedProgress), zebCore::cProgress,
                 zebCore::cProgressListener, zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(zebUI::cThreadedProgress::cThreadedProgressThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)
