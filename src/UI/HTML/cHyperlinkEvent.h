#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"
#include "UI/HTML/cHTMLAnchor.h"

namespace zebUI {

// What happened to a page or one of its links.
class cHyperlinkEventType : public zebCore::cEnumeration<cHyperlinkEventType>
{
public:
    ZEB_DECLARE_CLASS(cHyperlinkEventType)
    // The user clicked a link (in any frame); listeners may refuse it.
    static tConstant ACTIVATED;
    // The main frame finished loading a page.
    static tConstant ENTERED;
    // The main frame's page is about to be left; listeners may refuse it.
    static tConstant EXITING;
    // The main frame's page was left.
    static tConstant EXITED;

private:
    explicit cHyperlinkEventType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// One event of a page: its address (the link's target, or the page entered or left), its type
// and, for an activation, the anchor of the clicked link (whose address a listener may
// replace; the event's own address stays as it was built).
class cHyperlinkEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cHyperlinkEvent)

    cHyperlinkEvent(zebCore::cEventProducer* source, const cHyperlinkEventType* type, zebIO::cURI* uri);
    cHyperlinkEvent(zebCore::cEventProducer* source, const cHyperlinkEventType* type, zebIO::cURI* uri,
                    cHTMLAnchor* anchor);
    ~cHyperlinkEvent() override;

    zebIO::cURI* getURI() const { return mURI.get(); }
    const cHyperlinkEventType* getType() const { return mType.get(); }
    // Null but on activations.
    cHTMLAnchor* getAnchor() const { return mAnchor.get(); }

private:
    zebTypes::tPointer<zebIO::cURI> mURI;
    zebTypes::tPointer<const cHyperlinkEventType> mType;
    zebTypes::tPointer<cHTMLAnchor> mAnchor;
};

// Hears the events of a page and answers the two questions of its web view.
class cHyperlinkEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cHyperlinkEventListener)

    // May a link that wants a new window go to the system's opener? (false keeps it in the pane)
    virtual bool canOpenExternally(zebIO::cURI* uri) { return true; }
    // True refuses an activation or the leaving of a page.
    virtual bool vetoableHyperlinkUpdate(cHyperlinkEvent* event) { return false; }
    virtual void hyperlinkUpdate(cHyperlinkEvent* event) = 0;
    // The address to load instead of one that failed in any frame, or of the page shown when
    // the engine's process that showed it ended; or null.
    virtual zebIO::cURI* getReplacementURI(zebIO::cURI* uri) { return nullptr; }
    // Asked only while the producer does not deliver to all its listeners.
    virtual bool isAcceptingHyperlinkEvents() { return false; }
};

} // namespace zebUI
