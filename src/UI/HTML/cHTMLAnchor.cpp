/*
 * Holds a link's address, which is never null: the constructors make their own and setHref turns
 * null away.
 */
#include "UI/HTML/cHTMLAnchor.h"

namespace zebUI {

cHTMLAnchor::cHTMLAnchor()
    : mHref(new zebIO::cURI())
{
}

cHTMLAnchor::cHTMLAnchor(const zebIO::cURI& href)
    : mHref(new zebIO::cURI(href))
{
}

cHTMLAnchor::~cHTMLAnchor() = default;

bool cHTMLAnchor::setHref(zebIO::cURI* href)
{
    if (href == nullptr)
        return false;
    // Setting the address already held succeeds without an event.
    if (href == mHref.get())
        return true;
    // Keeps the previous address alive for the event after mHref lets go of it.
    zebTypes::tPointer<zebIO::cURI> old(mHref.get());
    mHref = href;
    firePropertyChange(HREF_PROPERTY, old.get(), href);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cHTMLAnchor, ZEB_FACTORY(zebUI::cHTMLAnchor), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebUI::cHTMLAnchor, HREF_PROPERTY, "href", zebCore::cString, nullptr, nullptr)
