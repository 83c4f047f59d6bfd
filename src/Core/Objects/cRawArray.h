#pragma once

#include <mutex>
#include <type_traits>

#include "Core/Objects/cObjectBase.h"
#include "Core/Objects/cPointerArray.h"

namespace zebCore {

// The compiled raw array under every cRawArray<T>: the untyped array and its modifying
// operations as virtual functions, which listener lists take over (cListenerListCore). Every
// element type shares this one copy of the work.
class cRawArrayBase : public virtual cObjectBase
{
public:
    explicit cRawArrayBase(int initialCapacity);
    cRawArrayBase(const cRawArrayBase&) = delete;
    cRawArrayBase& operator=(const cRawArrayBase&) = delete;
    ~cRawArrayBase() override;

    virtual bool addElement(void* element);
    virtual bool insertElement(int index, void* element);
    virtual bool addAllElements(const cRawArrayBase& other);
    virtual bool removeElement(void* element);
    virtual bool removeElementAt(int index);
    virtual bool setElement(int index, void* element);
    virtual bool replaceElement(int index, void* element);

    // The untyped array underneath.
    cPointerArray& pointers() { return mArray; }
    const cPointerArray& pointers() const { return mArray; }

private:
    cPointerArray mArray;
};

// The lowest-level growable array of pointers, under the object model itself (object
// listeners, class records, enumeration values, listener lists). Not counted, owned by
// exactly one holder, never owns what its elements point to.
//
// Growth is exact: an add on a full array reallocates to count + 1, so the thousands of
// small arrays in the system stay at their exact size. Modifying operations hold the
// array's own mutex; reading, walking and dispatch take no lock. A typed shell over the
// compiled cRawArrayBase: the modifying operations are its virtual ones, so a listener list
// seen as a raw array still behaves as a listener list.
template <class T>
class cRawArray : public virtual cRawArrayBase
{
    static_assert(std::is_pointer_v<T>, "raw arrays hold pointers");

public:
    explicit cRawArray(const int& initialCapacity = 0)
        : cRawArrayBase(initialCapacity)
    {
        // The shared base is virtual: a derived class builds it, so this initialiser of it
        // runs only for a plain raw array. The capacity asked for here holds either way.
        this->pointers().ensureCapacity(initialCapacity);
    }

    bool add(T element) { return this->addElement(toVoid(element)); }
    bool insert(const int& index, T element) { return this->insertElement(index, toVoid(element)); }
    bool addAll(const cRawArray<T>& other) { return this->addAllElements(other); }
    bool remove(T element) { return this->removeElement(toVoid(element)); }
    // Removes the last occurrence (see cPointerArray::removeLast).
    bool removeLast(T element) { return this->pointers().removeLast(toVoid(element)); }
    bool removeAt(const int& index) { return this->removeElementAt(index); }
    bool set(const int& index, T element) { return this->setElement(index, toVoid(element)); }
    bool replace(const int& index, T element) { return this->replaceElement(index, toVoid(element)); }
    // Indexed read under the array's lock, for a reader that may race a change; null
    // outside [0, count).
    T getLocked(const int& index) const { return static_cast<T>(this->pointers().getLocked(index)); }

    // Grows the block to exactly `needed` elements; throws the integer 1 when the memory
    // cannot be had.
    void ensureCapacity(const int& needed) { this->pointers().ensureCapacity(needed); }

    int getCount() const { return this->pointers().getCount(); }
    int getCapacity() const { return this->pointers().getCapacity(); }
    bool isEmpty() const { return getCount() == 0; }
    // Indexed read without a lock; null outside [0, count).
    T get(const int& index) const { return static_cast<T>(this->pointers().get(index)); }
    T operator[](const int& index) const { return get(index); }
    T* getElements() const { return reinterpret_cast<T*>(this->pointers().getElements()); }

    int indexOf(T element) const { return this->pointers().indexOf(toVoid(element)); }
    bool contains(T element) const { return indexOf(element) >= 0; }

protected:
    static void* toVoid(T element) { return const_cast<void*>(static_cast<const void*>(element)); }
};

// Walks a raw array by index. A walk takes a begin iterator made at -1 and advanced once,
// and an end iterator made at count - 1 and advanced once, so the end is fixed when the
// walk starts: listeners added during a walk are not called, removed positions read null.
template <class T>
class cRawArrayIterator
{
public:
    cRawArrayIterator(const cRawArray<T>* array, int index)
        : mArray(array)
        , mIndex(index)
    {
    }

    virtual bool previous()
    {
        if (mIndex < 0)
            return false;
        --mIndex;
        return mIndex >= 0;
    }
    virtual T current() { return mArray->get(mIndex); }
    virtual bool next()
    {
        if (mIndex > mArray->getCount())
            return false;
        ++mIndex;
        return mIndex < mArray->getCount();
    }
    virtual bool isValid() { return mIndex >= 0 && mIndex < mArray->getCount(); }
    virtual int getIndex() { return mIndex; }

    bool operator==(const cRawArrayIterator& other) const { return mArray == other.mArray && mIndex == other.mIndex; }
    bool operator!=(const cRawArrayIterator& other) const { return !(*this == other); }

    static cRawArrayIterator begin(const cRawArray<T>* array)
    {
        cRawArrayIterator it(array, -1);
        it.next();
        return it;
    }
    static cRawArrayIterator end(const cRawArray<T>* array)
    {
        cRawArrayIterator it(array, array->getCount() - 1);
        it.next();
        return it;
    }

private:
    const cRawArray<T>* mArray;
    int mIndex;
};

} // namespace zebCore
