#include "Core/Events/cEventProducer.h"

#include "Core/Events/cEvent.h"

namespace zebCore {

namespace {

template <class L>
void addTo(zebTypes::tPointer<cListenerList<L*>>& list, L* listener)
{
    if (listener == nullptr)
        return;
    if (!list)
        list = new cListenerList<L*>();
    list->add(listener);
}

template <class L>
void removeFrom(zebTypes::tPointer<cListenerList<L*>>& list, L* listener)
{
    if (list)
        list->remove(listener);
}

} // namespace

void cEventProducer::addPropertyChangeListener(cPropertyChangeListener* listener)
{
    addTo(mPropertyListeners, listener);
}

void cEventProducer::addVetoableChangeListener(cVetoableChangeListener* listener)
{
    addTo(mVetoableListeners, listener);
}

void cEventProducer::addModifiableChangeListener(cModifiableChangeListener* listener)
{
    addTo(mModifiableListeners, listener);
}

void cEventProducer::removePropertyChangeListener(cPropertyChangeListener* listener)
{
    removeFrom(mPropertyListeners, listener);
}

void cEventProducer::removeVetoableChangeListener(cVetoableChangeListener* listener)
{
    removeFrom(mVetoableListeners, listener);
}

void cEventProducer::removeModifiableChangeListener(cModifiableChangeListener* listener)
{
    removeFrom(mModifiableListeners, listener);
}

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

bool cEventProducer::fireModifiableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasModifiableChangeListeners())
        return false;
    cListenerList<cModifiableChangeListener*>* list = mModifiableListeners.get();
    auto* event = new cModifiableChangeEvent(this, property, oldValue, newValue);
    bool modified = false;
    // Passes repeat from the first listener until one pass changes nothing.
    for (;;) {
        bool changedInPass = false;
        cListenerList<cModifiableChangeListener*>::cSnapshot listeners(list);
        for (int i = 0; i < listeners.size(); ++i) {
            cModifiableChangeListener* listener = listeners.live(i);
            if (listener != nullptr && listener->modifiableChange(event)) {
                changedInPass = true;
                break;
            }
        }
        if (!changedInPass)
            break;
        modified = true;
        if (list->getCount() == 0)
            break;
    }
    return modified;
}

bool cEventProducer::fireVetoableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasVetoableChangeListeners())
        return false;
    cListenerList<cVetoableChangeListener*>* list = mVetoableListeners.get();
    auto* event = new cPropertyChangeEvent(this, property, oldValue, newValue);
    cListenerList<cVetoableChangeListener*>::cSnapshot listeners(list);
    for (int i = 0; i < listeners.size(); ++i) {
        cVetoableChangeListener* listener = listeners.live(i);
        if (listener != nullptr && listener->vetoableChange(event)) {
            // Those asked before the vetoing one learn that the change was cancelled.
            for (int k = i - 1; k >= 0; --k)
                if (cVetoableChangeListener* earlier = listeners.live(k))
                    earlier->vetoableChangeCancelled(event);
            return true;
        }
    }
    return false;
}

void cEventProducer::firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasPropertyChangeListeners())
        return;
    cListenerList<cPropertyChangeListener*>* list = mPropertyListeners.get();
    auto* event = new cPropertyChangeEvent(this, property, oldValue, newValue);
    cListenerList<cPropertyChangeListener*>::cSnapshot(list).forEach(
        [event](cPropertyChangeListener* listener) { listener->propertyChange(event); });
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cEventProducer, ZEB_NO_FACTORY, zebCore::cObject)
