/*
 * Stands between a source number and the views that show it. Reads and writes go straight to the
 * source; its change events come back through propertyChange, which first fires them as this
 * number's own and then hands a new event, with this object as its source, to the view records.
 * Those are kept in two lists, and the list containing a view in use is served before the other.
 */
#include "Pelorin/Identification/cCurrentIdentifiableObjectEventProducer.h"

#include <vector>

#include "Core/Events/cEvent.h"

namespace Pelorin {

using tProducer = cCurrentIdentifiableObjectEventProducer;

tProducer::cPelorinViewContainer::cPelorinViewContainer(zebCore::cPropertyChangeListener* listener,
                                                        zebCore::cObject* view, zebCore::cBoolean* inUse)
    : mInUse(inUse)
    , mView(view)
    , mListener(listener)
{
}

tProducer::cPelorinViewContainer::~cPelorinViewContainer() = default;

tProducer::cCurrentIdentifiableObjectEventProducer() = default;

// The source was given this object as a bare listener, so it is taken off before it goes away;
// otherwise the source could call a destroyed object.
tProducer::~cCurrentIdentifiableObjectEventProducer()
{
    if (mSource)
        mSource->removeChangeListeners(this, this, nullptr);
}

bool tProducer::setSourceNumber(zebCore::cNumber<int>* source)
{
    // Setting the same number again must not register this object a second time, or each change
    // could be told twice.
    if (source == mSource.get())
        return true;
    // Detached while mSource still points to the old number; after the assignment it could no
    // longer be reached from here.
    if (mSource)
        mSource->removeChangeListeners(this, this, nullptr);
    mSource = source;
    if (mSource)
        mSource->addChangeListeners(this, this, nullptr);
    return true;
}

int tProducer::get() const
{
    return mSource ? mSource->get() : 0;
}

// Tells nobody itself: listeners hear of the new value when the source reports its change to
// propertyChange.
bool tProducer::set(const int& value)
{
    return mSource ? mSource->set(value) : false;
}

// The list is created on the first registration. Removing the old record before adding the new one
// keeps at most one record per flag object, which is why the search can stop at the first match.
// With flags A, B, C, registering B again gives A, C, B. Null flags compare equal too, so views
// registered without a flag in the same list replace one another.
void tProducer::addView(zebTypes::tPointer<tViews>& views, zebCore::cPropertyChangeListener* listener,
                        zebCore::cObject* view, zebCore::cBoolean* inUse)
{
    if (!views) {
        views = new tViews(0);
    } else {
        for (int i = 0; i < views->size(); ++i)
            if (views->get(i)->getInUse() == inUse) {
                views->removeAt(i);
                break;
            }
    }
    zebTypes::tPointer<cPelorinViewContainer> record(new cPelorinViewContainer(listener, view, inUse));
    views->add(record.get());
}

void tProducer::addDissectionView(zebCore::cPropertyChangeListener* listener, zebCore::cObject* view,
                                  zebCore::cBoolean* inUse)
{
    addView(mDissectionViews, listener, view, inUse);
}

void tProducer::addCrossSectionView(zebCore::cPropertyChangeListener* listener, zebCore::cObject* view,
                                    zebCore::cBoolean* inUse)
{
    addView(mCrossSectionViews, listener, view, inUse);
}

namespace {

// The records of a list, held while their listeners run (a listener may register again).
std::vector<zebTypes::tPointer<tProducer::cPelorinViewContainer>> recordsOf(const tProducer::tViews* views)
{
    std::vector<zebTypes::tPointer<tProducer::cPelorinViewContainer>> records;
    if (views != nullptr)
        for (int i = 0; i < views->size(); ++i)
            records.emplace_back(views->get(i));
    return records;
}

// A record without a listener is passed over.
void send(const tProducer::cPelorinViewContainer* record, zebCore::cPropertyChangeEvent* event)
{
    if (zebCore::cPropertyChangeListener* listener = record->getListener())
        listener->propertyChange(event);
}

} // namespace

// For records A, B, C with only C in use, the order is C, A, B, then the records of the second
// list in their own order. If several are in use, the first of them leads and the others keep
// their places.
bool tProducer::forward(const tViews* first, const tViews* second, zebCore::cPropertyChangeEvent* event)
{
    const auto records = recordsOf(first);
    // The size stands for "none found", so an empty or null list also ends in false.
    std::size_t inUse = records.size();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i]->getInUse() != nullptr && records[i]->getInUse()->get()) {
            inUse = i;
            break;
        }
    if (inUse == records.size())
        return false;
    send(records[inUse].get(), event);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (i != inUse)
            send(records[i].get(), event);
    // Copied only now, after the listeners of the first list have run, so a view they add to this
    // list is served in the same round.
    for (const auto& record : recordsOf(second))
        send(record.get(), event);
    return true;
}

void tProducer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Events from another producer, such as a source that has since been replaced, are ignored.
    if (!mSource || event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(mSource.get()))
        return;
    firePropertyChange(event->getProperty(), event->getOldValue(), event->getNewValue());
    zebTypes::tPointer<zebCore::cPropertyChangeEvent> forwarded(
        new zebCore::cPropertyChangeEvent(this, event->getProperty(), event->getOldValue(), event->getNewValue()));
    // The second call runs only if no dissection view is in use, and then puts the cross-section
    // views first. With no view in use in either list, no record gets the event, though this
    // number's own listeners have already heard it.
    if (!forward(mDissectionViews.get(), mCrossSectionViews.get(), forwarded.get()))
        forward(mCrossSectionViews.get(), mDissectionViews.get(), forwarded.get());
}

// The source's proposed change is put to the listeners registered here, and their combined answer
// goes back to the source unchanged.
bool tProducer::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    if (!mSource || event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(mSource.get()))
        return false;
    return fireVetoableChange(event->getProperty(), event->getOldValue(), event->getNewValue());
}

bool tProducer::modifiableChange(zebCore::cModifiableChangeEvent*)
{
    return false;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCurrentIdentifiableObjectEventProducer,
                 ZEB_FACTORY(Pelorin::cCurrentIdentifiableObjectEventProducer), zebCore::cNumber<int>,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebCore::cModifiableChangeListener)
ZEB_DEFINE_CLASS(Pelorin::cCurrentIdentifiableObjectEventProducer::cPelorinViewContainer, ZEB_NO_FACTORY,
                 zebCore::cObject)
