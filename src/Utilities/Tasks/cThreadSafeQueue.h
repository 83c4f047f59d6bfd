#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cMutex.h"
#include "Core/Collections/cQueue.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A queue that several threads push to and pop from. The list's events fire inside the
// lock, on the thread that pushes or pops (one of the few listener calls under a framework
// lock, docs/threading.md): list listeners must not wait for other users of the queue.
template <class T>
class cThreadSafeQueue : public zebCore::cQueue<T>
{
public:
    ZEB_DECLARE_CLASS(cThreadSafeQueue)

    cThreadSafeQueue()
        : mLock(new zebCore::cMutex())
    {
    }

    bool push(T element) override
    {
        zebCore::cLockGuard held(mLock.get());
        return zebCore::cQueue<T>::push(element);
    }

    T pop() override
    {
        T element;
        {
            zebCore::cLockGuard held(mLock.get());
            element = this->take();
        }
        this->letGo(element);
        return element;
    }

    // The lock taken around each push and pop. Hold it (with a cLockGuard) to read the list
    // and start hearing its events with no push in between.
    zebCore::cMutex* getLock() const { return mLock.get(); }

private:
    zebTypes::tPointer<zebCore::cMutex> mLock;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cThreadSafeQueue<T>),
                          ZEB_FACTORY(zebUtilities::cThreadSafeQueue<T>), zebCore::cQueue<T>)
