#pragma once

#include "Core/Objects/cObject.h"

namespace zebCore {

class cPropertyChangeEvent;
class cModifiableChangeEvent;
class cStringBase;

// Told after a property of an observed producer changed.
class cPropertyChangeListener : public virtual cEventListener
{
public:
    virtual void propertyChange(cPropertyChangeEvent* event) = 0;
};

// Asked before a change; answering true vetoes it. Listeners asked before the vetoing one
// are told that the change was cancelled.
class cVetoableChangeListener : public virtual cEventListener
{
public:
    virtual void vetoableChangeCancelled(cPropertyChangeEvent* event) {}
    virtual bool vetoableChange(cPropertyChangeEvent* event) = 0;
};

// May adjust the proposed new value in place; answers true only when it changed it.
class cModifiableChangeListener : public virtual cEventListener
{
public:
    virtual bool modifiableChange(cModifiableChangeEvent* event) = 0;
};

// Listener of a key of the observable property store: told with the event carrying the
// key's new value, or null for the immediate call made when the listener is added.
class cObservablePropertyListener : public virtual cEventListener
{
public:
    virtual void observablePropertyChanged(const cObject* key, cPropertyChangeEvent* event) = 0;
    virtual void observablePropertyRemoved(const cObject* key) {}
};

} // namespace zebCore
