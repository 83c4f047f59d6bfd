#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cURI.h"

namespace Pelorin {

// The product's identity, built into the program: its name, its maker, its identifier and
// the address of its support page, with this edition's suffixes. Every getter answers a new
// copy the caller owns; any thread.
class cInfo : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInfo)

    static zebCore::cString* getName();
    static zebCore::cString* getCompany();
    static zebCore::cString* getIdentifier();
    static zebIO::cURI* getSupportURL();
    // The root of the maker's web site, on the host of the support page.
    static zebIO::cURI* getWebSite();

private:
    cInfo() = delete;
};

} // namespace Pelorin
