#pragma once

#include <mutex>
#include <string>
#include <vector>

// What the system's network settings say: the proxies for an address (the desktop's proxy
// configuration, read through libproxy) and whether a host can be reached now (GIO's network
// monitor). Both are behind interfaces so that tests decide the answers.
namespace zebPlatform {

class ProxyResolver
{
public:
    virtual ~ProxyResolver() = default;
    // The proxies to try for the address, first choice first, each a URL ("direct://" for
    // none, "http://host:port", "socks5://host:port", ...); empty when the system cannot
    // tell.
    virtual std::vector<std::string> proxiesFor(const std::string& url) = 0;

    // The resolver in use: the system's, or the one a test installed.
    static ProxyResolver& getShared();
    // Installs a resolver (not owned); null gives the system's back.
    static void setShared(ProxyResolver* resolver);
};

// The system's proxy configuration through libproxy.
class SystemProxyResolver : public ProxyResolver
{
public:
    SystemProxyResolver();
    ~SystemProxyResolver() override;
    std::vector<std::string> proxiesFor(const std::string& url) override;

private:
    struct Factory;
    Factory* mFactory;
};

// Answers a fixed list and keeps the addresses it was asked about (tests). Transfers ask on
// their threads; set the answer and read what was asked while none runs.
class FixedProxyResolver : public ProxyResolver
{
public:
    std::vector<std::string> proxiesFor(const std::string& url) override;

    std::vector<std::string> answer;
    std::vector<std::string> asked;

private:
    std::mutex mLock;
};

// Whether the host name resolves to an address that the machine's routes reach; false for an
// empty name and whenever the system cannot tell.
bool isHostReachable(const std::string& host);

} // namespace zebPlatform
