#pragma once

// Forward declarations of the classes in UI/Listeners.

namespace zebUI {
class cColorModelFollowing;
template <class A, class M> struct cListenerAdaptorRow;
template <class A, class M> struct cListenerAdaptorTable;
template <class A, class M> class cListenerAdaptorChangeListener;
template <class L> class cVetoableRoute;
template <class L> class cModifiableRoute;
template <class A, class M> class cListenerAdaptor;
} // namespace zebUI
