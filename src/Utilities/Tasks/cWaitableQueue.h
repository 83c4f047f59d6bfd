#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Threads/cConditionalMutex.h"
#include "Core/Collections/cQueue.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A queue whose pop waits for an element. Closing it wakes every waiter for good: from then
// on pop hands out what is left and then null, without waiting.
//
// The lock's condition is 1 while a pop may go ahead (an element is queued, or the queue is
// closed) and 0 otherwise; every operation leaves it so when it lets go of the lock.
template <class T>
class cWaitableQueue : public zebCore::cQueue<T>
{
public:
    ZEB_DECLARE_CLASS(cWaitableQueue)

    cWaitableQueue()
        : mConditionLock(new zebCore::cConditionalMutex(0))
    {
    }

    bool push(T element) override
    {
        mConditionLock->lock();
        Release release{this};
        return zebCore::cQueue<T>::push(element);
    }

    T pop() override
    {
        mConditionLock->lockWhenCondition(1);
        Release release{this};
        return zebCore::cQueue<T>::pop();
    }

    void close()
    {
        mConditionLock->lock();
        mClosed = true;
        mConditionLock->unlockWithCondition(1);
    }

    bool isClosed() const
    {
        mConditionLock->lock();
        const bool closed = mClosed;
        mConditionLock->unlock();
        return closed;
    }

private:
    // Lets go of the lock with the condition that the queue is in now (also when a list
    // listener throws).
    struct Release
    {
        cWaitableQueue* mQueue;
        ~Release()
        {
            const bool ready = mQueue->mClosed || mQueue->getList()->size() > 0;
            mQueue->mConditionLock->unlockWithCondition(ready ? 1 : 0);
        }
    };

    zebTypes::tPointer<zebCore::cConditionalMutex> mConditionLock;
    bool mClosed = false;
};

} // namespace zebUtilities

// Registered under cObject alone: through the registry a waitable queue is no kind of cQueue.
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cWaitableQueue<T>),
                          ZEB_FACTORY(zebUtilities::cWaitableQueue<T>), zebCore::cObject)
