/*
 * Names the collection classes without defining them, so that a header can mention one by pointer
 * or reference without including its full definition. Code that derives from a class, holds it by
 * value or calls its methods still needs the class's own header. Each template parameter list has
 * to agree with the definition in number and kind.
 */
#pragma once

// Forward declarations of the classes in Core/Collections.

namespace zebCore {
template <class T> class cArrayList;
// A struct in its definition as well; some compilers warn when the two keywords differ.
struct sListRef;
class cArrayListCore;
template <class K, class V> class cArrayListMap;
// This listener and cArrayListSet point at each other, so one of them must be known by name before
// the other is defined.
template <class T> class cArrayListSetCollectionEventListener;
template <class T> class cArrayListSet;
template <class T> class cBuffer;
template <class T, class U> class cCastBuffer;
template <class T, class U> class cCastCollection;
template <class T, class U> class cCastList;
template <class T, class U> class cCastTree;
template <class T> class cCollection;
// Not a template, which lets the compiled cArrayListCore take another collection whatever its
// element type.
class cCollectionBase;
template <class T> class cCollectionEvent;
class cCollectionEventType;
template <class T> class cCollectionProxy;
class cComparatorResult;
template <class T> class cComparator;
class cNativeLocalizedComparator;
template <class T> class cObjectComparator;
template <class T> class cLocalizedObjectComparator;
struct sElementKind;
template <class K, class V> class cHashMap;
template <class T> class cHashSet;
template <class V> class cIndexedMap;
template <class T> class cIterator;
template <class T> class cRetainedIterator;
template <class T> class cList;
template <class T> class cListEvent;
template <class T> class cListEventListener;
struct sListEventKind;
template <class T> class cListEventProducer;
template <class T> class cListListener;
template <class T> class cListProxy;
template <class K, class V> class cMap;
template <class T> class cMutableIterator;
class cObjectCastCollection;
template <class T> class cQueue;
class cRow;
template <class T> class cSelectionListListener;
template <class T> class cSelectionList;
template <class T> class cSetEvent;
template <class T> class cSetEventListener;
template <class T> class cSetEventProducer;
template <class T> class cSet;
template <class T> class cSimpleArrayListIterator;
template <class T> class cSimpleArrayList;
template <class T> class cStack;
template <class N> class cTreeEvent;
template <class N> class cTreeEventListener;
template <class N> class cTreeEventProducer;
template <class N> class cTree;
template <class N> class cTreeNodeEventProducer;
template <class N, class E> class cTreeNode;
template <class N, class E> class cTreeNodePath;
template <class N> class cTreeNodeTree;
} // namespace zebCore
