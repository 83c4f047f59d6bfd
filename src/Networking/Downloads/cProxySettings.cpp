/*
 * Asks the platform layer for the system's proxies and for a host's reachability, and reduces the
 * first proxy to a bare scheme, host and port.
 */
#include "Networking/Downloads/cProxySettings.h"

#include <string>
#include <vector>

#include "Core/Text/cString.h"
#include "Platform/NetworkSettings.h"

namespace zebNetworking {

zebIO::cURI* cProxySettings::getProxyURL(const zebIO::cURI& address)
{
    const std::string text = address.toString().toStdString();
    if (text.empty())
        return nullptr;
    const std::vector<std::string> proxies = zebPlatform::ProxyResolver::getShared().proxiesFor(text);
    if (proxies.empty())
        return nullptr;
    const zebIO::cURI proxy{zebCore::cString(proxies.front())};
    const zebCore::cString scheme = proxy.getScheme().toLowerCase();
    if (scheme != "http" && scheme != "https")
        return nullptr;
    // The authority without anything a proxy URL might carry before the host.
    zebCore::cString hostAndPort = proxy.getAuthority();
    // Cuts after the last "@", since the part before the host could hold one itself:
    // "name@proxy:8080" becomes "proxy:8080". Without "@" the index is negative and the text stays
    // whole.
    if (const int at = hostAndPort.lastIndexOf(static_cast<unsigned short>('@')); at >= 0)
        hostAndPort = hostAndPort.substring(at + 1);
    // An authority such as ":8080" has a port but no host to connect to.
    if (hostAndPort.isEmpty() || hostAndPort.startsWith(static_cast<unsigned short>(':')))
        return nullptr;
    return new zebIO::cURI(scheme + "://" + hostAndPort);
}

bool cReachability::isReachable(const zebCore::cString& host)
{
    return zebPlatform::isHostReachable(host.toStdString());
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cProxySettings, ZEB_FACTORY(zebNetworking::cProxySettings), zebCore::cObject)
ZEB_DEFINE_CLASS(zebNetworking::cReachability, ZEB_FACTORY(zebNetworking::cReachability), zebCore::cObject)
