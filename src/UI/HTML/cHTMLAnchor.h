#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"

namespace zebUI {

// One link of a page: the address it points to. The HTML pane collects one per anchor element
// of its page, and a link's activation event carries the anchor of the clicked link, whose
// address a listener may replace before the click goes on.
class cHTMLAnchor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cHTMLAnchor)
    static const zebCore::cProperty* HREF_PROPERTY;

    // An empty address.
    cHTMLAnchor();
    // A copy of the address.
    explicit cHTMLAnchor(const zebIO::cURI& href);
    ~cHTMLAnchor() override;

    // Never null.
    zebIO::cURI* getHref() const { return mHref.get(); }
    // Null is refused (false); another address is held from now on (the anchor is no event
    // producer: the change reaches no listener).
    bool setHref(zebIO::cURI* href);

private:
    zebTypes::tPointer<zebIO::cURI> mHref;
};

} // namespace zebUI
