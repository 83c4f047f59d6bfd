#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Core/Objects/cPoolScope.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Platform/LocalChannel.h"
#include "Platform/RunLoop.h"

namespace zebIO {

using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;

// What the endpoint's reading threads share with the handler. The handler pointer is cleared
// when the handler goes; deliveries read it on the handler's own thread.
struct cMessageInterProcessCommunicationHandler::cLink
{
    std::mutex lock;
    cMessageInterProcessCommunicationHandler* handler = nullptr;
    std::string ownName;
    std::string peerName;
    zebPlatform::RunLoopHandle loop;
    std::unique_ptr<LocalChannelServer> server;
    std::shared_ptr<LocalChannelConnection> peer;
    // Blocks not yet delivered, in arrival order, each with the reply its sender waits for
    // (none for a one-way block), and whether a call that delivers them is queued on the
    // handler's loop: a burst costs one hand-off, not one each, and an answer goes back from
    // the handler's thread itself. A block dropped undelivered answers -1.
    struct cPending
    {
        std::vector<unsigned char> block;
        zebPlatform::LocalChannelReply reply;
    };
    std::deque<cPending> pending;
    bool deliveryPosted = false;

    // The connection to the peer, looked up when none is held.
    std::shared_ptr<LocalChannelConnection> peerConnection()
    {
        std::lock_guard<std::mutex> held(lock);
        if (!peer)
            peer = LocalChannelConnection::connect(peerName);
        return peer;
    }

    // Forgets a connection whose peer has gone.
    void forget(const std::shared_ptr<LocalChannelConnection>& gone)
    {
        std::lock_guard<std::mutex> held(lock);
        if (peer == gone)
            peer.reset();
    }

    // Lets the connection and the endpoint go (outside the lock: ending the endpoint waits for
    // its reading threads), with the notice first when asked.
    void disconnect(bool notifyPeer)
    {
        std::shared_ptr<LocalChannelConnection> connection;
        std::unique_ptr<LocalChannelServer> endpoint;
        {
            std::lock_guard<std::mutex> held(lock);
            connection = std::move(peer);
            endpoint = std::move(server);
        }
        if (connection && notifyPeer) {
            const std::int32_t notice = DISCONNECT_NOTICE;
            unsigned char bytes[sizeof notice];
            std::memcpy(bytes, &notice, sizeof notice);
            connection->call(bytes, sizeof bytes);
        }
    }

    // A block from the peer, on a reading thread: the notice is answered here, messages go to
    // the handler's thread, which answers a sender that waits.
    static std::optional<std::int32_t> received(const std::weak_ptr<cLink>& weak, std::vector<unsigned char>&& block,
                                                bool waiting, const zebPlatform::LocalChannelReply& reply)
    {
        const std::shared_ptr<cLink> link = weak.lock();
        if (!link)
            return -1;
        if (isDisconnectNotice(block.data(), block.size())) {
            link->disconnect(false);
            return 1;
        }
        zebPlatform::RunLoopHandle loop;
        bool post = false;
        {
            std::lock_guard<std::mutex> held(link->lock);
            loop = link->loop;
            link->pending.push_back(cPending{std::move(block), waiting ? reply : zebPlatform::LocalChannelReply()});
            post = !std::exchange(link->deliveryPosted, true);
        }
        if (post && !loop.post([weak] { deliverPending(weak); })) {
            // The handler's thread has ended: nothing will be delivered.
            std::lock_guard<std::mutex> held(link->lock);
            link->pending.clear();
            link->deliveryPosted = false;
        }
        return std::nullopt;
    }

    // One block to the handler, on its thread; -1 once the handler has gone.
    static int deliver(const std::weak_ptr<cLink>& weak, const std::vector<unsigned char>& block)
    {
        const std::shared_ptr<cLink> link = weak.lock();
        if (!link)
            return -1;
        cMessageInterProcessCommunicationHandler* handler;
        {
            std::lock_guard<std::mutex> held(link->lock);
            handler = link->handler;
        }
        if (handler == nullptr)
            return -1;
        zebCore::cPoolScope pool;
        return handler->receiveData(block.data(), block.size());
    }

    // The queued blocks, one after the other. While one is delivered a further call is queued
    // for the rest, so that a modal run opened by that delivery goes on delivering them, in
    // order, as it would calls posted one by one.
    static void deliverPending(const std::weak_ptr<cLink>& weak)
    {
        const std::shared_ptr<cLink> link = weak.lock();
        if (!link)
            return;
        {
            std::lock_guard<std::mutex> held(link->lock);
            link->deliveryPosted = false;
        }
        for (;;) {
            cPending next;
            bool post = false;
            zebPlatform::RunLoopHandle loop;
            {
                std::lock_guard<std::mutex> held(link->lock);
                if (link->pending.empty())
                    return;
                next = std::move(link->pending.front());
                link->pending.pop_front();
                if (!link->pending.empty() && !link->deliveryPosted) {
                    link->deliveryPosted = true;
                    post = true;
                    loop = link->loop;
                }
            }
            if (post)
                loop.post([weak] { deliverPending(weak); });
            next.reply.send(deliver(weak, next.block));
        }
    }
};

cMessageInterProcessCommunicationHandler::cMessageInterProcessCommunicationHandler(const zebCore::cString& ownName,
                                                                                   const zebCore::cString& peerName)
    : mOwnName(ownName)
    , mPeerName(peerName)
    , mLink(std::make_shared<cLink>())
{
    mLink->handler = this;
    mLink->ownName = ownName.toStdString();
    mLink->peerName = peerName.toStdString();
}

cMessageInterProcessCommunicationHandler::~cMessageInterProcessCommunicationHandler()
{
    {
        std::lock_guard<std::mutex> held(mLink->lock);
        mLink->handler = nullptr;
    }
    mLink->disconnect(true);
}

void cMessageInterProcessCommunicationHandler::start()
{
    const std::weak_ptr<cLink> weak = mLink;
    std::unique_ptr<LocalChannelServer> server = LocalChannelServer::listen(
        mLink->ownName,
        [weak](std::vector<unsigned char>&& block, bool waiting, const zebPlatform::LocalChannelReply& reply) {
            return cLink::received(weak, std::move(block), waiting, reply);
        });
    std::unique_ptr<LocalChannelServer> replaced;
    {
        std::lock_guard<std::mutex> held(mLink->lock);
        mLink->loop = zebPlatform::RunLoop::current().handle();
        if (server)
            replaced = std::exchange(mLink->server, std::move(server));
    }
}

int cMessageInterProcessCommunicationHandler::send(cInterProcessCommunicationData* message)
{
    if (message == nullptr)
        return 0;
    const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> block(message->serialize());
    const unsigned char* bytes = block->getData();
    const std::size_t size = static_cast<std::size_t>(block->getSize());
    const bool waiting = message->getExpectsReply() != nullptr && message->getExpectsReply()->get();
    // A peer that has gone since the last send is looked up once more: it may have come back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::shared_ptr<LocalChannelConnection> peer = mLink->peerConnection();
        if (!peer)
            return 0;
        if (waiting) {
            if (const std::optional<std::int32_t> answer = peer->call(bytes, size))
                return *answer;
        } else if (peer->send(bytes, size)) {
            return 0;
        }
        mLink->forget(peer);
    }
    return 0;
}

void cMessageInterProcessCommunicationHandler::stop()
{
    disconnect(true);
}

void cMessageInterProcessCommunicationHandler::disconnect(const bool& notifyPeer)
{
    mLink->disconnect(notifyPeer);
}

bool cMessageInterProcessCommunicationHandler::isStarted() const
{
    std::lock_guard<std::mutex> held(mLink->lock);
    return mLink->server != nullptr;
}

bool cMessageInterProcessCommunicationHandler::isConnected() const
{
    std::lock_guard<std::mutex> held(mLink->lock);
    return mLink->peer != nullptr;
}

int cMessageInterProcessCommunicationHandler::receiveData(const unsigned char* bytes, std::size_t size)
{
    if (bytes == nullptr)
        return 0;
    if (isDisconnectNotice(bytes, size)) {
        disconnect(false);
        return 1;
    }
    const zebTypes::tPointer<cInterProcessCommunicationData> message(cInterProcessCommunicationData::deserialize(bytes, size));
    if (!message)
        return -1;
    return receive(message.get());
}

bool cMessageInterProcessCommunicationHandler::isDisconnectNotice(const unsigned char* bytes, std::size_t size)
{
    if (bytes == nullptr || size != sizeof(std::int32_t))
        return false;
    std::int32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value == DISCONNECT_NOTICE;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cMessageInterProcessCommunicationHandler, ZEB_NO_FACTORY,
                 zebIO::cInterProcessCommunicationHandler)
