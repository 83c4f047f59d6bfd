/*
 * Puts page events and questions to the registered listeners through one shared walk. Each fire
 * method wraps its listener call in a function whose true ends that walk, then turns the outcome
 * into its own answer.
 */
#include "UI/HTML/cHyperlinkEventProducer.h"

namespace zebUI {

cHyperlinkEventProducer::cHyperlinkEventProducer() = default;

cHyperlinkEventProducer::~cHyperlinkEventProducer() = default;

void cHyperlinkEventProducer::addHyperlinkEventListener(cHyperlinkEventListener* listener)
{
    if (listener == nullptr)
        return;
    // The list is made with the first listener, so the other methods have to allow for its
    // absence.
    if (!mListeners)
        mListeners = new zebCore::cListenerList<cHyperlinkEventListener*>();
    mListeners->add(listener);
}

void cHyperlinkEventProducer::removeHyperlinkEventListener(cHyperlinkEventListener* listener)
{
    if (listener != nullptr && mListeners)
        mListeners->remove(listener);
}

bool cHyperlinkEventProducer::hasHyperlinkEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

template <class F>
bool cHyperlinkEventProducer::askUntil(F&& ask)
{
    if (!hasHyperlinkEventListeners())
        return false;
    // The list stays alive while listeners run, even if one of them drops the producer.
    zebTypes::tPointer<zebCore::cListenerList<cHyperlinkEventListener*>> list(mListeners.get());
    // Read once, so a listener that changes the setting during the walk affects later deliveries
    // only.
    const bool all = mDeliveringToAll;
    zebCore::cListenerList<cHyperlinkEventListener*>::cSnapshot snapshot(list.get());
    for (int i = 0; i < snapshot.size(); ++i) {
        // Null here means the listener is gone since the snapshot was taken, so it is passed over.
        cHyperlinkEventListener* listener = snapshot.live(i);
        if (listener == nullptr || (!all && !listener->isAcceptingHyperlinkEvents()))
            continue;
        if (ask(listener))
            return true;
    }
    return false;
}

bool cHyperlinkEventProducer::fireCanOpenExternally(zebIO::cURI* uri)
{
    // Negated twice, because the walk stops on true but a refusal is false. If three listeners
    // would answer true, false, true, the second ends the walk, the third is not asked and the
    // result is false. With no listeners the result is true.
    return !askUntil([&](cHyperlinkEventListener* l) { return !l->canOpenExternally(uri); });
}

bool cHyperlinkEventProducer::fireVetoableHyperlinkUpdate(cHyperlinkEvent* event)
{
    if (event == nullptr)
        return false;
    return askUntil([&](cHyperlinkEventListener* l) { return l->vetoableHyperlinkUpdate(event); });
}

void cHyperlinkEventProducer::fireHyperlinkUpdate(cHyperlinkEvent* event)
{
    if (event == nullptr)
        return;
    // Answering false each time keeps the walk going, so no listener can keep the event from the
    // next.
    askUntil([&](cHyperlinkEventListener* l) {
        l->hyperlinkUpdate(event);
        return false;
    });
}

zebIO::cURI* cHyperlinkEventProducer::fireGetReplacementURI(zebIO::cURI* uri)
{
    zebIO::cURI* replacement = nullptr;
    // Each answer overwrites the last, so what remains is null or the offer that ended the walk.
    askUntil([&](cHyperlinkEventListener* l) {
        replacement = l->getReplacementURI(uri);
        return replacement != nullptr;
    });
    return replacement;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cHyperlinkEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
