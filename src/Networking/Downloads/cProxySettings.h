#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cURI.h"

namespace zebNetworking {

// The HTTP proxy that the system's network settings prescribe for an address.
class cProxySettings : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cProxySettings)

    // A new URI naming the proxy ("http://" or "https://", the host, ":" and the port when
    // there is one), or null when the address goes without proxy: only the first proxy the
    // system names counts, and only an HTTP or HTTPS one (a direct connection, a SOCKS proxy or
    // one that cannot be read all answer null). Any thread.
    static zebIO::cURI* getProxyURL(const zebIO::cURI& address);
};

// Whether a host can be reached now.
class cReachability : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cReachability)

    // False for an empty name, a name that does not resolve, and whenever the system cannot
    // tell. Any thread; it may wait for the name's resolution.
    static bool isReachable(const zebCore::cString& host);
};

} // namespace zebNetworking
