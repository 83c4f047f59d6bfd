#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Threads/cConditionalMutex.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Collections/cQueue.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A queue whose pop waits for an element. Closing it wakes every waiter for good: from then
// on pop hands out what is left and then null, without waiting.
//
// The lock's condition is 1 while a pop may go ahead (an element is queued, or the queue is
// closed) and 0 otherwise; every operation leaves it so when it lets go of the lock. The list's
// events fire inside that lock, on the pushing or popping thread (docs/threading.md).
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
        zebCore::cLockGuard held(mConditionLock.get(), [this] { return readiness(); });
        return zebCore::cQueue<T>::push(element);
    }

    T pop() override
    {
        T element;
        {
            zebCore::cLockGuard held(mConditionLock.get(), 1, [this] { return readiness(); });
            element = this->take();
        }
        this->letGo(element);
        return element;
    }

    void close()
    {
        zebCore::cLockGuard held(mConditionLock.get(), [] { return 1; });
        mClosed = true;
    }

    bool isClosed() const
    {
        zebCore::cLockGuard held(mConditionLock.get());
        return mClosed;
    }

private:
    // The condition to let go of the lock with, whatever the operation did (also when a list
    // listener threw).
    int readiness() const { return mClosed || this->getList()->size() > 0 ? 1 : 0; }

    zebTypes::tPointer<zebCore::cConditionalMutex> mConditionLock;
    bool mClosed = false;
};

} // namespace zebUtilities

// Registered under cObject alone: through the registry a waitable queue is no kind of cQueue.
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cWaitableQueue<T>),
                          ZEB_FACTORY(zebUtilities::cWaitableQueue<T>), zebCore::cObject)
