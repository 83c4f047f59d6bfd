#pragma once

#include "Core/Text/cString.h"
#include "IO/Locations/cURI.h"

namespace Pelorin {

// The hosts that state links and shared-state links name, and the tests every part of the
// lessons makes of them.
namespace lessonLinks {

// The public script server: the host of the state links the program writes.
constexpr const char* SCRIPT_HOST = "script.halvane.net";
// The product web site: state links on it are recognised too, and shared-state links live there.
constexpr const char* PRODUCT_HOST = "www.halvane.net";
// The search engine whose redirect links to shared states are unwrapped.
constexpr const char* SEARCH_HOST = "www.google.com";

// "http://" + the script server + "/script?state=" + the identifier.
inline zebCore::cString stateLink(const int& identifier)
{
    return zebCore::cString("http://") + SCRIPT_HOST + "/script?state=" + zebCore::cString(identifier);
}

// Whether the text begins (or, with anywhere, holds) a state link's start on one of the two
// hosts, ignoring case.
inline bool namesState(const zebCore::cString& text, bool anywhere)
{
    for (const char* host : {SCRIPT_HOST, PRODUCT_HOST}) {
        const zebCore::cString start = zebCore::cString("http://") + host + "/script?state=";
        if (anywhere ? text.indexOfIgnoreCase(start) >= 0 : text.startsWithIgnoreCase(start))
            return true;
    }
    return false;
}

// The identifier after the last "=" of the query, -1 when there is none.
inline int stateIdentifier(const zebIO::cURI& link)
{
    const zebCore::cString query = link.getQuery();
    const int at = query.lastIndexOf(static_cast<unsigned short>('='));
    if (at < 0 || at + 1 >= query.length())
        return -1;
    const zebCore::cString digits = query.substring(at + 1);
    for (int i = 0; i < digits.length(); ++i)
        if (digits.charAt(i) < '0' || digits.charAt(i) > '9')
            return -1;
    return zebCore::cString::toNumber<int>(digits, false);
}

} // namespace lessonLinks

} // namespace Pelorin
