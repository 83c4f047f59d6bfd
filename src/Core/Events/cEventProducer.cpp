/*
 * Keeps a producer's three listener lists and runs the rounds that a setter goes through around an
 * assignment. A setter first lets modifiable-change listeners adjust the proposed value, then asks
 * the vetoable-change listeners, and reports to the property-change listeners after assigning. The
 * first two rounds work on snapshots of their list, so listeners may come and go while they are
 * being called.
 */
#include "Core/Events/cEventProducer.h"

#include "Core/Events/cEvent.h"

namespace zebCore {


void cEventProducer::addPropertyChangeListener(cPropertyChangeListener* listener)
{
    mPropertyListeners.add(listener);
}

void cEventProducer::addVetoableChangeListener(cVetoableChangeListener* listener)
{
    mVetoableListeners.add(listener);
}

void cEventProducer::addModifiableChangeListener(cModifiableChangeListener* listener)
{
    mModifiableListeners.add(listener);
}

void cEventProducer::removePropertyChangeListener(cPropertyChangeListener* listener)
{
    mPropertyListeners.remove(listener);
}

void cEventProducer::removeVetoableChangeListener(cVetoableChangeListener* listener)
{
    mVetoableListeners.remove(listener);
}

void cEventProducer::removeModifiableChangeListener(cModifiableChangeListener* listener)
{
    mModifiableListeners.remove(listener);
}

// setObservedObjectProperty calls this on the new value and removeChangeListeners on the old one,
// so an override of either has to match the other.
void cEventProducer::addChangeListeners(cPropertyChangeListener* propertyListener,
                                        cVetoableChangeListener* vetoableListener,
                                        cModifiableChangeListener* modifiableListener)
{
    addPropertyChangeListener(propertyListener);
    addVetoableChangeListener(vetoableListener);
    addModifiableChangeListener(modifiableListener);
}

void cEventProducer::removeChangeListeners(cPropertyChangeListener* propertyListener,
                                           cVetoableChangeListener* vetoableListener,
                                           cModifiableChangeListener* modifiableListener)
{
    removePropertyChangeListener(propertyListener);
    removeVetoableChangeListener(vetoableListener);
    removeModifiableChangeListener(modifiableListener);
}

// True when at least one listener adjusted the value. The adjustment is made in the object passed
// as newValue, so the caller must pass a private copy.
bool cEventProducer::fireModifiableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasModifiableChangeListeners())
        return false;
    // Held for the passes: a listener may drop this producer's last reference.
    zebTypes::tPointer<cListenerList<cModifiableChangeListener*>> list(mModifiableListeners.get());
    // One event serves all passes, so each listener sees the adjustments made before it was asked.
    auto* event = new cModifiableChangeEvent(this, property, oldValue, newValue);
    bool modified = false;
    // Passes repeat from the first listener until one pass changes nothing.
    for (;;) {
        bool changedInPass = false;
        // Taken anew for each pass, so listeners added during the previous one are asked too.
        cListenerList<cModifiableChangeListener*>::cSnapshot listeners(list.get());
        for (int i = 0; i < listeners.size(); ++i) {
            cModifiableChangeListener* listener = listeners.live(i);
            if (listener != nullptr && listener->modifiableChange(event)) {
                changedInPass = true;
                // A change restarts the round, since earlier listeners accepted a value that no
                // longer holds. If A accepts and B then adjusts, A is asked again; the round ends
                // once both answer false, so listeners have to settle on a value.
                break;
            }
        }
        if (!changedInPass)
            break;
        modified = true;
        // The last listener may have removed itself while adjusting; nobody is left to ask, but
        // the change still counts.
        if (list->isEmpty())
            break;
    }
    return modified;
}

// True means refused, and the setter must then leave its value alone.
bool cEventProducer::fireVetoableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasVetoableChangeListeners())
        return false;
    // The snapshot only refers to the list, so this pointer keeps the list alive if a listener
    // drops the producer.
    zebTypes::tPointer<cListenerList<cVetoableChangeListener*>> list(mVetoableListeners.get());
    auto* event = new cPropertyChangeEvent(this, property, oldValue, newValue);
    cListenerList<cVetoableChangeListener*>::cSnapshot listeners(list.get());
    for (int i = 0; i < listeners.size(); ++i) {
        // Null for a listener that was removed since the snapshot was taken.
        cVetoableChangeListener* listener = listeners.live(i);
        if (listener != nullptr && listener->vetoableChange(event)) {
            // Those asked before the vetoing one learn that the change was cancelled.
            for (int k = i - 1; k >= 0; --k)
                if (cVetoableChangeListener* earlier = listeners.live(k))
                    earlier->vetoableChangeCancelled(event);
            // Later listeners are never asked. If the third of four refuses (i is 2), those at 1
            // and 0 are told of the cancellation, in that order, and the third and fourth are not.
            return true;
        }
    }
    return false;
}

void cEventProducer::firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    // Without listeners no event is built.
    if (!hasPropertyChangeListeners())
        return;
    auto* event = new cPropertyChangeEvent(this, property, oldValue, newValue);
    mPropertyListeners.tell(event, &cPropertyChangeListener::propertyChange);
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cEventProducer, ZEB_NO_FACTORY, zebCore::cObject)
