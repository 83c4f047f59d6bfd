#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Threads/cMutex.h"
#include "Core/Collections/cQueue.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A queue that several threads push to and pop from. The list's events fire inside the
// lock, on the thread that pushes or pops.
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
        Held held(mLock.get());
        return zebCore::cQueue<T>::push(element);
    }

    T pop() override
    {
        Held held(mLock.get());
        return zebCore::cQueue<T>::pop();
    }

private:
    // Released also when a list listener throws.
    struct Held
    {
        explicit Held(zebCore::cMutex* lock)
            : mLock(lock)
        {
            mLock->lock();
        }
        ~Held() { mLock->unlock(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        zebCore::cMutex* mLock;
    };

    zebTypes::tPointer<zebCore::cMutex> mLock;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cThreadSafeQueue<T>),
                          ZEB_FACTORY(zebUtilities::cThreadSafeQueue<T>), zebCore::cQueue<T>)
