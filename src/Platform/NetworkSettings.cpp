/*
 * Tells which proxies to try for an address and whether a host can be reached. Callers get the
 * proxy resolver through getShared; the system's one asks libproxy through a single factory, whose
 * mutex is held from its creation through each lookup. Reachability goes straight to GIO's network
 * monitor.
 */
#include "Platform/NetworkSettings.h"

#include <cstdlib>
#include <mutex>

#include <gio/gio.h>
#include <proxy.h>

#include "Platform/SharedService.h"

namespace zebPlatform {

namespace {
SharedService<ProxyResolver, SystemProxyResolver> gResolver;
} // namespace

ProxyResolver& ProxyResolver::getShared()
{
    return gResolver.get();
}

void ProxyResolver::setShared(ProxyResolver* resolver)
{
    gResolver.install(resolver);
}

// One factory for the process, made on first use; its lookups are made one at a time.
struct SystemProxyResolver::Factory
{
    std::mutex lock;
    pxProxyFactory* factory = nullptr;
};

SystemProxyResolver::SystemProxyResolver()
    : mFactory(new Factory())
{
}

SystemProxyResolver::~SystemProxyResolver()
{
    if (mFactory->factory != nullptr)
        px_proxy_factory_free(mFactory->factory);
    delete mFactory;
}

std::vector<std::string> SystemProxyResolver::proxiesFor(const std::string& url)
{
    std::vector<std::string> proxies;
    std::lock_guard<std::mutex> lock(mFactory->lock);
    if (mFactory->factory == nullptr)
        mFactory->factory = px_proxy_factory_new();
    // The pointer stays null after a failure, so the next lookup tries to make the factory again.
    if (mFactory->factory == nullptr)
        return proxies;
    char** found = px_proxy_factory_get_proxies(mFactory->factory, url.c_str());
    if (found == nullptr)
        return proxies;
    // The list ends with a null pointer; its texts are copied before libproxy frees them.
    for (char** proxy = found; *proxy != nullptr; ++proxy)
        proxies.emplace_back(*proxy);
    px_proxy_factory_free_proxies(found);
    return proxies;
}

std::vector<std::string> FixedProxyResolver::proxiesFor(const std::string& url)
{
    std::lock_guard<std::mutex> lock(mLock);
    asked.push_back(url);
    return answer;
}

bool isHostReachable(const std::string& host)
{
    if (host.empty())
        return false;
    GNetworkMonitor* monitor = g_network_monitor_get_default();
    if (monitor == nullptr)
        return false;
    GSocketConnectable* address = g_network_address_new(host.c_str(), 80);
    GError* error = nullptr;
    // This call is synchronous and may wait for name resolution, so it can hold up the calling
    // thread.
    const gboolean reachable = g_network_monitor_can_reach(monitor, address, nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    // The address is this function's own reference; the default monitor is borrowed from GIO and
    // must not be released.
    g_object_unref(address);
    return reachable != FALSE;
}

} // namespace zebPlatform
