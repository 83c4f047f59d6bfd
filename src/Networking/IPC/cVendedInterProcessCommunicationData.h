#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/RunLoop.h"

namespace zebIO {

class cMessageInterProcessCommunicationHandler;

// What the peer calls: the endpoint's reading threads hand it every block but the disconnect
// notice, and it gives them to its handler's receiveData on the handler's thread, one after
// the other in the order they came, in every mode of that thread's run loop. A sender that
// waits is answered with the handler's answer, given from that thread; -1 once the handler
// has gone or its thread has ended. The handler owns it and is not held by it: the handler
// detaches it when it goes.
class cVendedInterProcessCommunicationData : public std::enable_shared_from_this<cVendedInterProcessCommunicationData>
{
public:
    explicit cVendedInterProcessCommunicationData(cMessageInterProcessCommunicationHandler* handler);
    cVendedInterProcessCommunicationData(const cVendedInterProcessCommunicationData&) = delete;
    cVendedInterProcessCommunicationData& operator=(const cVendedInterProcessCommunicationData&) = delete;

    // Blocks are given to the handler on the calling thread's run loop from now on.
    void deliverOnCurrentThread();
    // The handler has gone: blocks still to be given answer -1.
    void detach();

    // Any thread: a one-way block, whose answer is dropped.
    void sendNoReturn(std::vector<unsigned char>&& block);
    // Any thread: a block whose sender waits for the answer, given through the reply.
    void sendWithReturn(std::vector<unsigned char>&& block, const zebPlatform::LocalChannelReply& reply);

private:
    // A block not yet given, with the reply its sender waits for (none for a one-way block).
    struct cPending
    {
        std::vector<unsigned char> block;
        zebPlatform::LocalChannelReply reply;
    };

    void queue(cPending&& pending);
    // One block to the handler, on its thread; -1 once the handler has gone.
    int deliver(const std::vector<unsigned char>& block);
    // The queued blocks, one after the other, on the handler's thread.
    static void deliverPending(const std::weak_ptr<cVendedInterProcessCommunicationData>& weak);

    std::mutex mLock;
    cMessageInterProcessCommunicationHandler* mIPCHandler;
    zebPlatform::RunLoopHandle mLoop;
    // Whether a call that gives the queued blocks is posted on the handler's loop: a burst
    // costs one hand-off, not one each.
    std::deque<cPending> mPending;
    bool mDeliveryPosted = false;
};

} // namespace zebIO
