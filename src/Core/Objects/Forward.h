/*
 * Lets a header name these classes and templates in pointers and references without including
 * their definitions; code that creates an object, calls a member or derives from one still needs
 * the header that defines it.
 */
#pragma once

// Forward declarations of the classes in Core/Objects.

namespace zebCore {
class cProperty;
class cField;
class cClass;
class cDataType;
class cEnumerationBase;
template <class T> class cEnumeration;
class cExceptionBase;
class cMemoryManager;
class cObject;
class cEventListener;
class cObjectListener;
class cReleasable;
class cCancelable;
class cObjectBase;
class cPointerArray;
class cPoolScope;
class cRawArrayBase;
template <class T> class cRawArray;
template <class T> class cRawArrayIterator;
class cSerializableObject;
template <class T> class cTypedSingletonFactory;
} // namespace zebCore

namespace zebTypes {
template <class T> class tPointer;
template <class T> class tSoftPointer;
} // namespace zebTypes
