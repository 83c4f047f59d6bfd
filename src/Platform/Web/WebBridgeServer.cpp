/*
 * Listens on a Unix socket and answers framed messages from the run loop's callbacks. The
 * listener's callback accepts connections and gives each its own frame reader; a connection's
 * callback reads bytes, passes each whole message to the handler and writes the framed reply. The
 * descriptor is the key that ties the loop's registration to the reader in mConnections, so close
 * undoes both together. Callbacks hold a weak reference to mAlive and do nothing once the server
 * is gone.
 */
#include "Platform/Web/WebBridgeServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/ForcedEnd.h"
#include "Platform/RunLoop.h"
#include "Platform/RunLoopBackend.h"
#include "Platform/Web/WebBridgeSocket.h"

namespace zebPlatform {

namespace {

// A listening socket of a new name in the folder (which ends with "/"), or -1; its path then.
int listenIn(const std::string& folder, std::string& path)
{
    if (folder.empty())
        return -1;
    std::random_device random;
    path = folder + "bridge-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 100000) + ".socket";
    sockaddr_un address;
    if (!WebBridge::fillAddress(address, path))
        return -1;
    // Non-blocking, because accept() keeps taking connections until the call fails; a blocking
    // listener would hold up the loop's thread there.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return -1;
    ::unlink(path.c_str());
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0) {
        ::close(listener);
        return -1;
    }
    ::chmod(path.c_str(), 0600);
    return listener;
}

} // namespace

std::unique_ptr<WebBridgeServer> WebBridgeServer::create(RunLoop& loop, Handler handler,
                                                         std::vector<RefusedSocketFolder>* refused)
{
    // Beside the channel's endpoints, where sockets belong: the private temporary folder's path
    // may be too long for an address. Where the channel has no folder, one of an unguessable
    // name will do: only the program's own web processes are told where the socket is.
    std::vector<RefusedSocketFolder> places;
    std::string path;
    std::string own;
    int listener = listenIn(getLocalChannelFolder(places), path);
    if (listener < 0) {
        own = makeUnguessableSocketFolder("pelorin-web", places);
        listener = listenIn(own, path);
        if (listener < 0 && !own.empty()) {
            // The folder's name is reported without its closing slash. The folder itself was made
            // for this socket alone, so it is removed again.
            places.push_back({own.substr(0, own.size() - 1), "cannot hold a socket"});
            ::rmdir(own.c_str());
        }
    }
    if (listener < 0) {
        // Filled only when both places failed; a success in the second one does not report the
        // first.
        if (refused != nullptr)
            *refused = std::move(places);
        return nullptr;
    }
    std::unique_ptr<WebBridgeServer> server(new WebBridgeServer(loop, std::move(handler), listener, path, own));
    WebBridgeServer* self = server.get();
    std::weak_ptr<bool> alive = server->mAlive;
    // If the loop does not take the listener, returning null destroys the server, and its
    // destructor closes the socket and removes the path and the folder.
    if (!loop.addDescriptor(listener, DESCRIPTOR_READABLE, [self, alive](int, unsigned) {
            if (!alive.expired())
                self->accept();
        }))
        return nullptr;
    return server;
}

// The forced-end entries are made from mPath and mOwnFolder, since the parameters have been moved
// from by then. This depends on the header declaring those two members before the entries.
WebBridgeServer::WebBridgeServer(RunLoop& loop, Handler handler, int listener, std::string path,
                                 std::string ownFolder)
    : mLoop(loop)
    , mHandler(std::move(handler))
    , mListener(listener)
    , mPath(std::move(path))
    , mOwnFolder(std::move(ownFolder))
    , mPathEntry(removeAtForcedEnd(-1, mPath))
    , mOwnFolderEntry(mOwnFolder.empty() ? -1 : removeAtForcedEnd(-1, mOwnFolder, true))
{
}

WebBridgeServer::~WebBridgeServer()
{
    // Dropped first, so that a callback still held by the loop finds the server gone.
    mAlive.reset();
    // close erases the entry, so the first one is looked up again each time.
    while (!mConnections.empty())
        close(mConnections.begin()->first);
    mLoop.removeDescriptor(mListener);
    ::close(mListener);
    keepFromForcedEnd(mPathEntry);
    ::unlink(mPath.c_str());
    // Empty once the socket is gone; rmdir never follows a link.
    keepFromForcedEnd(mOwnFolderEntry);
    if (!mOwnFolder.empty())
        ::rmdir(mOwnFolder.c_str());
}

void WebBridgeServer::accept()
{
    for (;;) {
        const int descriptor = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0)
            return;
        ucred credentials{};
        socklen_t length = sizeof credentials;
        // Asks the kernel for the peer's user rather than trusting anything the peer sends. A
        // failed query counts as a refusal too.
        if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            credentials.uid != ::geteuid()) {
            ++mRefused;
            ::close(descriptor);
            continue;
        }
        // Creates an empty frame reader; read ignores descriptors that have no entry here.
        mConnections[descriptor];
        std::weak_ptr<bool> alive = mAlive;
        mLoop.addDescriptor(descriptor, DESCRIPTOR_READABLE, [this, alive](int d, unsigned) {
            if (!alive.expired())
                read(d);
        });
    }
}

// Takes one buffer of up to 16384 bytes per call, then answers all whole messages it completes. A
// part of a message stays in the frame reader until more arrives.
void WebBridgeServer::read(int descriptor)
{
    auto it = mConnections.find(descriptor);
    if (it == mConnections.end())
        return;
    char buffer[16384];
    const ssize_t n = ::recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
    // The peer's hanging up or a socket error ends the connection without adding to mClosed.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        close(descriptor);
        return;
    }
    if (n < 0)
        return;
    it->second.append(buffer, std::size_t(n));
    std::weak_ptr<bool> alive = mAlive;
    for (;;) {
        // Looked up again each round, as the handler ran in between and the earlier iterator may
        // no longer hold.
        auto found = mConnections.find(descriptor);
        if (found == mConnections.end())
            return;
        std::optional<std::string> message = found->second.next();
        if (found->second.failed()) {
            ++mClosed;
            close(descriptor);
            return;
        }
        if (!message)
            return;
        const std::string reply = mHandler(*message);
        // The handler may have destroyed the server. The weak reference is a local copy, so it can
        // be tested without touching any member.
        if (alive.expired())
            return;
        if (reply.empty() || !WebBridge::writeAll(descriptor, WebBridge::frame(reply), 10000)) {
            ++mClosed;
            close(descriptor);
            return;
        }
    }
}

void WebBridgeServer::close(int descriptor)
{
    // Taken off the loop before it is closed, because the system may give the same number to the
    // next connection.
    mLoop.removeDescriptor(descriptor);
    ::close(descriptor);
    mConnections.erase(descriptor);
}

} // namespace zebPlatform
