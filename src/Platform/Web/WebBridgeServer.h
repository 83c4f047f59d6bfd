#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/Web/WebBridgeProtocol.h"

namespace zebPlatform {

class RunLoop;

// The program's end of the bridge: a Unix socket in the user's own folder of sockets (mode
// 0700, the channel's: see getLocalChannelFolder; where the channel has none, a folder of an
// unguessable name made for it and removed with it) that the web processes connect to. Only
// processes of the same user are served (checked with the socket's peer credentials); each
// message is answered on the loop's thread at once, the web process waiting meanwhile. A
// connection that sends anything malformed is closed. Made and used on the loop's thread.
class WebBridgeServer
{
public:
    // Answers a message (a reply message), or "" to close the connection.
    using Handler = std::function<std::string(const std::string& message)>;

    // A server listening on a new socket, or null when none could be made (then each folder
    // tried and what kept it out are given in `refused`).
    static std::unique_ptr<WebBridgeServer> create(RunLoop& loop, Handler handler,
                                                   std::vector<RefusedSocketFolder>* refused = nullptr);
    ~WebBridgeServer();
    WebBridgeServer(const WebBridgeServer&) = delete;
    WebBridgeServer& operator=(const WebBridgeServer&) = delete;

    const std::string& socketPath() const { return mPath; }
    // Connections refused as another user's, and closed for a malformed message.
    int refusedCount() const { return mRefused; }
    int closedCount() const { return mClosed; }

private:
    WebBridgeServer(RunLoop& loop, Handler handler, int listener, std::string path, std::string ownFolder);
    void accept();
    void read(int descriptor);
    void close(int descriptor);

    RunLoop& mLoop;
    Handler mHandler;
    int mListener;
    std::string mPath;
    // The folder made for the socket alone, or "".
    std::string mOwnFolder;
    // The forced end's entries of the socket and of that folder (Platform/ForcedEnd.h).
    int mPathEntry = -1;
    int mOwnFolderEntry = -1;
    std::map<int, WebBridge::FrameReader> mConnections;
    int mRefused = 0;
    int mClosed = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace zebPlatform
