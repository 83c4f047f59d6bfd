#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cVendedInterProcessCommunicationData.h"
#include "Platform/Channel/LocalChannel.h"

namespace zebIO {

using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;

namespace messageHandlerParts {

// How long a stop waits for the peer to take the notice: a live peer answers it at once on its
// reading thread, and the stop of a program's end must not wait for one that does not.
constexpr std::chrono::seconds NOTICE_WAIT{2};

// Why the endpoint's name was refused, in one line.
zebCore::cString refusalText(const std::string& name, const zebPlatform::LocalChannelRefusal& refusal)
{
    std::string text = refusal.reason;
    if (refusal.held) {
        text = "the channel between the programs cannot take the name \"" + name + "\": another endpoint holds it";
        if (refusal.holder > 0)
            text += " (process " + std::to_string(refusal.holder) +
                    (refusal.holderName.empty() ? std::string() : " (" + refusal.holderName + ")") + ")";
    } else if (text.empty()) {
        text = "the channel between the programs cannot take the name \"" + name + "\"";
    }
    return zebCore::cString(text.c_str());
}

} // namespace messageHandlerParts

// The handler's endpoint and its connection to the peer, shared with the endpoint's reading
// threads; what the peer sends goes to the vended object, which gives it to the handler.
struct cMessageInterProcessCommunicationHandler::cLink
{
    std::mutex lock;
    std::string ownName;
    std::string peerName;
    std::shared_ptr<cVendedInterProcessCommunicationData> vended;
    std::unique_ptr<LocalChannelServer> server;
    std::shared_ptr<LocalChannelConnection> peer;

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
            connection->call(bytes, sizeof bytes, messageHandlerParts::NOTICE_WAIT);
        }
    }

    // A block from the peer, on a reading thread: the notice is answered here, every other
    // block goes to the vended object, which answers a sender that waits.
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
        if (waiting)
            link->vended->sendWithReturn(std::move(block), reply);
        else
            link->vended->sendNoReturn(std::move(block));
        return std::nullopt;
    }
};

cMessageInterProcessCommunicationHandler::cMessageInterProcessCommunicationHandler(const zebCore::cString& ownName,
                                                                                   const zebCore::cString& peerName)
    : mOwnName(ownName)
    , mPeerName(peerName)
    , mLink(std::make_shared<cLink>())
{
    mLink->vended = std::make_shared<cVendedInterProcessCommunicationData>(this);
    mLink->ownName = ownName.toStdString();
    mLink->peerName = peerName.toStdString();
}

cMessageInterProcessCommunicationHandler::~cMessageInterProcessCommunicationHandler()
{
    mLink->vended->detach();
    mLink->disconnect(true);
}

void cMessageInterProcessCommunicationHandler::start()
{
    const std::weak_ptr<cLink> weak = mLink;
    zebPlatform::LocalChannelRefusal refusal;
    std::unique_ptr<LocalChannelServer> server = LocalChannelServer::listen(
        mLink->ownName,
        [weak](std::vector<unsigned char>&& block, bool waiting, const zebPlatform::LocalChannelReply& reply)
            -> std::optional<std::int32_t> { return cLink::received(weak, std::move(block), waiting, reply); },
        &refusal);
    const bool listened = server != nullptr;
    std::unique_ptr<LocalChannelServer> replaced;
    {
        std::lock_guard<std::mutex> held(mLink->lock);
        mLink->vended->deliverOnCurrentThread();
        if (server)
            replaced = std::exchange(mLink->server, std::move(server));
    }
    // An endpoint registered by an earlier start goes on.
    mRefusal = listened || isStarted() ? zebCore::cString() : messageHandlerParts::refusalText(mLink->ownName, refusal);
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
