/*
 * Lets headers name the event classes in pointers and references without including their
 * definitions; each template is declared with its parameter list only, so using its members needs
 * the full header.
 */
#pragma once

// Forward declarations of the classes in Core/Events.

namespace zebCore {
template <class... Args> class EventBase;
class cActivatableObject;
class cActivatableObjectListener;
class cEvent;
class cPropertyChangeEvent;
class cModifiableChangeEvent;
class cPropertyChangeListener;
class cVetoableChangeListener;
class cModifiableChangeListener;
class cObservablePropertyListener;
class cEventProducer;
class cListenerListCore;
template <class T> class cListenerList;
class cObservablePropertyStore;
class cLazyListenerListCore;
template <class T> class tLazyListenerList;
} // namespace zebCore
