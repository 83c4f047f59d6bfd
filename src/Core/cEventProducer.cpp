/*
 * Stores a producer's property, vetoable and modifiable change listeners in three separate lists
 * and dispatches events to them. A fire method returns early when its list has no listeners,
 * builds one event for the whole dispatch and walks a snapshot of the list, checking each listener
 * against the live list just before the call. What an answer does differs: true from a modifiable
 * listener restarts the walk, true from a vetoable listener ends it, and property listeners give
 * no answer.
 */
#include "Core/cEventProducer.h"

#include "Core/cEvent.h"

#include <vector>

namespace zebCore {

namespace {

template <class L>
void addTo(zebTypes::tPointer<cListenerList<L*>>& list, L* listener)
{
    if (listener == nullptr)
        return;
    // The list is made with the first listener, so a producer nobody listens to carries no list
    // objects.
    if (!list)
        list = new cListenerList<L*>();
    list->add(listener);
}

// The listeners present when a dispatch starts, called in order while they are still
// registered: a listener that removes itself does not make the next one be skipped, one that
// was removed (and maybe destroyed) meanwhile is not called, one added meanwhile waits.
template <class L>
class cSnapshot
{
public:
    explicit cSnapshot(const cListenerList<L*>* list)
        : mList(list)
    {
        const int n = list->getCount();
        // Up to 16 listeners fit in the snapshot itself and need no allocation; with 17 or more,
        // all of them go to the vector. The choice rests on n, so null entries count towards it
        // although they are not stored.
        if (n > kInline)
            mHeap.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (L* listener = list->get(i)) {
                if (n > kInline)
                    mHeap.push_back(listener);
                else
                    mInline[mCount] = listener;
                ++mCount;
            }
        }
    }
    int size() const { return mCount; }
    // The listener at position i, or null when it has left the list since the start.
    L* live(int i) const
    {
        // An empty mHeap means the inline array was used, or that a long list held nulls alone; in
        // that case size() is 0 and no position is valid.
        L* listener = mHeap.empty() ? mInline[i] : mHeap[static_cast<std::size_t>(i)];
        return mList->contains(listener) ? listener : nullptr;
    }

private:
    static constexpr int kInline = 16;
    // The list must outlive the snapshot, since live() asks it again at each position.
    const cListenerList<L*>* mList;
    L* mInline[kInline] = {};
    std::vector<L*> mHeap;
    int mCount = 0;
};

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

// Pass null for a kind that is not wanted; addTo ignores it.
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

// Returns true when at least one listener reported a modification. With A, B and C, where B
// answers true once, the calls run A, B, then A, B, C, and the result is true.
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
        // Taken anew for each pass, so a listener added during one pass is asked in the next.
        cSnapshot<cModifiableChangeListener> listeners(list);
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
        // The listener that answered true may have removed itself and been the last one, which
        // leaves nobody to ask.
        if (list->getCount() == 0)
            break;
    }
    return modified;
}

// True means vetoed; false means nobody objected, which includes having no listeners. If the third
// of four listeners vetoes, the second and then the first hear of the cancellation, while the
// third and fourth do not.
bool cEventProducer::fireVetoableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue)
{
    if (!hasVetoableChangeListeners())
        return false;
    cListenerList<cVetoableChangeListener*>* list = mVetoableListeners.get();
    auto* event = new cPropertyChangeEvent(this, property, oldValue, newValue);
    cSnapshot<cVetoableChangeListener> listeners(list);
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
    cSnapshot<cPropertyChangeListener> listeners(list);
    for (int i = 0; i < listeners.size(); ++i)
        if (cPropertyChangeListener* listener = listeners.live(i))
            listener->propertyChange(event);
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cEventProducer, ZEB_NO_FACTORY, zebCore::cObject)
