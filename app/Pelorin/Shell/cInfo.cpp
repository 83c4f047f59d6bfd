#include "Pelorin/Shell/cInfo.h"

namespace Pelorin {

namespace {

// The maker's web host, and its domain written in reverse for the product identifier.
constexpr const char* MAKER_WEB_ROOT = "https://www.halvane.net/";
constexpr const char* MAKER_REVERSE_DOMAIN = "net.halvane.";

struct sProductInfo
{
    zebCore::cString name;
    zebCore::cString company;
    zebCore::cString identifier;
    zebIO::cURI supportURL;
};

// Filled once, on the first call from any thread: the edition's suffixes are appended once.
const sProductInfo& productInfo()
{
    static const sProductInfo info = [] {
        sProductInfo made;
        made.name = zebCore::cString("Pelorin");
        made.company = zebCore::cString("Halvane");
        made.identifier = zebCore::cString(MAKER_REVERSE_DOMAIN) + made.name;
        zebCore::cString support = zebCore::cString(MAKER_WEB_ROOT) + "support/pelorin";
        made.name = made.name + " Pro";
        made.identifier = made.identifier + "-Pro";
        support = support + "/pro";
        made.supportURL.assign(zebIO::cURI(support));
        return made;
    }();
    return info;
}

} // namespace

zebCore::cString* cInfo::getName()
{
    return new zebCore::cString(productInfo().name);
}

zebCore::cString* cInfo::getCompany()
{
    return new zebCore::cString(productInfo().company);
}

zebCore::cString* cInfo::getIdentifier()
{
    return new zebCore::cString(productInfo().identifier);
}

zebIO::cURI* cInfo::getSupportURL()
{
    return new zebIO::cURI(productInfo().supportURL);
}

zebIO::cURI* cInfo::getWebSite()
{
    return new zebIO::cURI(zebCore::cStringBase(MAKER_WEB_ROOT));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cInfo, ZEB_NO_FACTORY, zebCore::cObject)
