#pragma once

#include <cstddef>
#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"

namespace zebIO {

// The channel between the two programs over named local endpoints (the platform's local
// channel: a socket of this user's, the peer's credentials checked on both sides). The handler
// registers its own name on start and looks the peer's name up on its first send; a send that
// finds no peer is dropped (answer 0), and a peer that has gone is looked up again by the next
// send.
//
// A block of exactly 4 bytes holding 9999 is the disconnect notice: stopping a connected
// handler sends it and waits until the peer has handled it, a few seconds at most (a peer that
// does not answer it, stopped or stuck, then finds the connection ended); the peer then lets
// its own endpoint and its connection go without a notice back.
//
// Threads: messages are delivered on the run loop of the thread that called start (the main
// thread in both programs), one after the other in the order they came, in every mode (also
// while a modal panel runs). The disconnect notice is answered on the reading thread, so that
// two programs whose main threads stop at once do not wait for each other. Sends may come from
// any thread; a waiting send blocks its thread until the peer answered, so it must not come
// from the thread that delivers the answering side's messages in the same process. Destroy a
// started handler on the thread that started it.
class cMessageInterProcessCommunicationHandler : public cInterProcessCommunicationHandler
{
public:
    ZEB_DECLARE_CLASS(cMessageInterProcessCommunicationHandler)

    // The value of the disconnect notice.
    static constexpr int DISCONNECT_NOTICE = 9999;

    cMessageInterProcessCommunicationHandler(const zebCore::cString& ownName, const zebCore::cString& peerName);
    // Stops: a connected peer is told.
    ~cMessageInterProcessCommunicationHandler() override;

    const zebCore::cString& getOwnName() const { return mOwnName; }
    const zebCore::cString& getPeerName() const { return mPeerName; }

    // Registers the own endpoint. One refused (its name held, or not to be had where it lives)
    // receives nothing; why is kept for the program to tell (getRefusal).
    void start() override;
    int send(cInterProcessCommunicationData* message) override;
    // Disconnects with a notice to the peer.
    void stop() override;
    // Lets the peer connection and the own endpoint go; with the notice first when asked and
    // when a peer is connected.
    void disconnect(const bool& notifyPeer);

    // Whether the own endpoint is registered, and whether a peer connection is held.
    bool isStarted() const;
    // Why the own endpoint was refused at the last start, naming the place or the holder; ""
    // when it was registered, and before a start.
    const zebCore::cString& getRefusal() const { return mRefusal; }
    bool isConnected() const;

    // A block received from the peer, on the delivering thread: 1 for the disconnect notice
    // (the handler disconnects without notice), else the receiver's answer (-1 for a block that
    // is no message).
    int receiveData(const unsigned char* bytes, std::size_t size);

    // Whether the bytes are the disconnect notice.
    static bool isDisconnectNotice(const unsigned char* bytes, std::size_t size);

    struct cLink; // shared with the endpoint's reading threads

private:
    cMessageInterProcessCommunicationHandler(const cMessageInterProcessCommunicationHandler&) = delete;
    cMessageInterProcessCommunicationHandler& operator=(const cMessageInterProcessCommunicationHandler&) = delete;

    zebCore::cString mOwnName;
    zebCore::cString mPeerName;
    zebCore::cString mRefusal;
    std::shared_ptr<cLink> mLink;
};

} // namespace zebIO
