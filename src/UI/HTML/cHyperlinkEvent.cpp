/*
 * Builds the events of a page and registers their class, their listener class and the four event
 * types with the names those types carry.
 */
#include "UI/HTML/cHyperlinkEvent.h"

namespace zebUI {

// For events of a page as a whole, which have no clicked link: the anchor becomes null.
cHyperlinkEvent::cHyperlinkEvent(zebCore::cEventProducer* source, const cHyperlinkEventType* type, zebIO::cURI* uri)
    : cHyperlinkEvent(source, type, uri, nullptr)
{
}

// The address and anchor are held as the objects passed in, so listeners see the very anchor the
// caller gave.
cHyperlinkEvent::cHyperlinkEvent(zebCore::cEventProducer* source, const cHyperlinkEventType* type, zebIO::cURI* uri,
                                 cHTMLAnchor* anchor)
    : cEvent(source)
    , mURI(uri)
    , mType(type)
    , mAnchor(anchor)
{
}

cHyperlinkEvent::~cHyperlinkEvent() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cHyperlinkEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cHyperlinkEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cHyperlinkEventType, ACTIVATED, "activated")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cHyperlinkEventType, ENTERED, "entered")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cHyperlinkEventType, EXITING, "exiting")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cHyperlinkEventType, EXITED, "exited")
ZEB_DEFINE_CLASS(zebUI::cHyperlinkEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUI::cHyperlinkEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
