#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Web/WebBridgeProtocol.h"

namespace zebPlatform {

// The web process's end: one connection, each request waiting for its answer (at most the
// time given; then the connection is given up).
class WebBridgeClient
{
public:
    // Connected, or null.
    static std::unique_ptr<WebBridgeClient> connect(const std::string& path, int timeoutMilliseconds = 10000);
    ~WebBridgeClient();
    WebBridgeClient(const WebBridgeClient&) = delete;
    WebBridgeClient& operator=(const WebBridgeClient&) = delete;

    // The answer to a message; none when the connection failed or timed out (it stays closed).
    std::optional<std::string> request(const std::string& message);

private:
    WebBridgeClient(int descriptor, int timeout);
    int mDescriptor;
    int mTimeout;
    WebBridge::FrameReader mReader;
};

} // namespace zebPlatform
