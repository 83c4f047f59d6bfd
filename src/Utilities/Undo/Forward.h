#pragma once

// Forward declarations of the classes in Utilities/Undo.

namespace zebMath {
template <class T> class cTupleUndoable;
template <class T> class cTupleUndoableProducer;
} // namespace zebMath

namespace zebUtilities {
template <class T> class cBoundedRangeModelUndoable;
template <class T> class cBoundedRangeModelUndoableProducer;
template <class T> class cNumberUndoable;
template <class T> class cNumberUndoableProducer;
template <class T> class cSelectionListUndoable;
template <class T> class cSelectionListUndoableProducer;
class cUndoManager;
class cUndoable;
class cUndoableEvent;
class cUndoableEventListener;
template <class tDerived, class tWatched, class tValue> class cValueUndoableProducer;
template <class tDerived, class tWatched, class tValue> class cObservingValueUndoableProducer;
template <class tProducer, class tWatched, class tValue> class cValueUndoable;
} // namespace zebUtilities
