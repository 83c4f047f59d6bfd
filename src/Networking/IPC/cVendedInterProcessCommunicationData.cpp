#include "Networking/IPC/cVendedInterProcessCommunicationData.h"

#include <utility>

#include "Core/Objects/cPoolScope.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"

namespace zebIO {

cVendedInterProcessCommunicationData::cVendedInterProcessCommunicationData(cMessageInterProcessCommunicationHandler* handler)
    : mIPCHandler(handler)
{
}

void cVendedInterProcessCommunicationData::deliverOnCurrentThread()
{
    std::lock_guard<std::mutex> held(mLock);
    mLoop = zebPlatform::RunLoop::current().handle();
}

void cVendedInterProcessCommunicationData::detach()
{
    std::lock_guard<std::mutex> held(mLock);
    mIPCHandler = nullptr;
}

void cVendedInterProcessCommunicationData::sendNoReturn(std::vector<unsigned char>&& block)
{
    queue(cPending{std::move(block), zebPlatform::LocalChannelReply()});
}

void cVendedInterProcessCommunicationData::sendWithReturn(std::vector<unsigned char>&& block,
                                                           const zebPlatform::LocalChannelReply& reply)
{
    queue(cPending{std::move(block), reply});
}

void cVendedInterProcessCommunicationData::queue(cPending&& pending)
{
    zebPlatform::RunLoopHandle loop;
    bool post = false;
    {
        std::lock_guard<std::mutex> held(mLock);
        loop = mLoop;
        mPending.push_back(std::move(pending));
        post = !std::exchange(mDeliveryPosted, true);
    }
    const std::weak_ptr<cVendedInterProcessCommunicationData> weak = weak_from_this();
    if (post && !loop.post([weak] { deliverPending(weak); })) {
        // The handler's thread has ended: nothing will be delivered, and a waiting sender is
        // answered -1 as its reply goes.
        std::lock_guard<std::mutex> held(mLock);
        mPending.clear();
        mDeliveryPosted = false;
    }
}

int cVendedInterProcessCommunicationData::deliver(const std::vector<unsigned char>& block)
{
    cMessageInterProcessCommunicationHandler* handler;
    {
        std::lock_guard<std::mutex> held(mLock);
        handler = mIPCHandler;
    }
    if (handler == nullptr)
        return -1;
    zebCore::cPoolScope pool;
    return handler->receiveData(block.data(), block.size());
}

// While one block is delivered a further call is queued for the rest, so that a modal run
// opened by that delivery goes on delivering them, in order, as it would calls posted one by
// one.
void cVendedInterProcessCommunicationData::deliverPending(const std::weak_ptr<cVendedInterProcessCommunicationData>& weak)
{
    const std::shared_ptr<cVendedInterProcessCommunicationData> self = weak.lock();
    if (!self)
        return;
    {
        std::lock_guard<std::mutex> held(self->mLock);
        self->mDeliveryPosted = false;
    }
    for (;;) {
        cPending next;
        bool post = false;
        zebPlatform::RunLoopHandle loop;
        {
            std::lock_guard<std::mutex> held(self->mLock);
            if (self->mPending.empty())
                return;
            next = std::move(self->mPending.front());
            self->mPending.pop_front();
            if (!self->mPending.empty() && !self->mDeliveryPosted) {
                self->mDeliveryPosted = true;
                post = true;
                loop = self->mLoop;
            }
        }
        if (post)
            loop.post([weak] { deliverPending(weak); });
        next.reply.send(self->deliver(next.block));
    }
}

} // namespace zebIO
