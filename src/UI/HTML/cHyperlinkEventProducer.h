#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/HTML/cHyperlinkEvent.h"

namespace zebUI {

// Delivers the events of a page to its hyperlink listeners, first added first. A listener is
// added once and dropped when it is destroyed; a delivery tells those registered when it began
// that are still registered when their turn comes. While the producer does not deliver to all,
// only listeners that accept hyperlink events take part (the replacement question included).
class cHyperlinkEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cHyperlinkEventProducer)

    cHyperlinkEventProducer();
    ~cHyperlinkEventProducer() override;

    void addHyperlinkEventListener(cHyperlinkEventListener* listener);
    void removeHyperlinkEventListener(cHyperlinkEventListener* listener);
    bool hasHyperlinkEventListeners() const;
    bool isDeliveringToAll() const { return mDeliveringToAll; }
    void setDeliveringToAll(const bool& all) { mDeliveringToAll = all; }

    // True unless a listener answers false (the first false ends the walk).
    bool fireCanOpenExternally(zebIO::cURI* uri);
    // True when a listener refuses (the first refusal ends the walk).
    bool fireVetoableHyperlinkUpdate(cHyperlinkEvent* event);
    void fireHyperlinkUpdate(cHyperlinkEvent* event);
    // The first replacement a listener offers, or null.
    zebIO::cURI* fireGetReplacementURI(zebIO::cURI* uri);

private:
    // Asks the taking part listeners in turn until `ask` answers true; answers whether one did.
    template <class F>
    bool askUntil(F&& ask);

    zebTypes::tPointer<zebCore::cListenerList<cHyperlinkEventListener*>> mListeners;
    bool mDeliveringToAll = true;
};

} // namespace zebUI
