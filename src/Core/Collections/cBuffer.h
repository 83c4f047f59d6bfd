#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

// A growable block of plain values (numbers or pointers) that either owns its memory or
// wraps memory owned elsewhere. Image data, vector lists, keys and memory streams keep their
// values in buffers.
//
// An owning buffer allocates with the system allocator and frees in its destructor; elements
// it adds (at construction or by growing) start as zero, never as leftover memory. A wrapping
// buffer only reads and writes the memory it was given: it never grows or frees it, and that
// memory must outlive the buffer.
template <class T>
class cBuffer : public virtual cObject
{
    static_assert(std::is_trivially_copyable_v<T>, "a buffer holds plain values");

public:
    ZEB_DECLARE_CLASS(cBuffer)

    // An owning buffer of no elements (the class factory's).
    cBuffer()
        : cBuffer(0)
    {
    }

    // An owning buffer of size zeroed elements (none when the memory cannot be had).
    explicit cBuffer(const int& size)
    {
        allocate(size);
    }

    // With copy, an owning buffer holding a copy of the size elements at memory (zeros when
    // memory is null); without it, a buffer over that memory itself.
    cBuffer(T* memory, const int& size, const bool& copy)
    {
        if (copy) {
            allocate(size);
            if (memory != nullptr && mSize > 0)
                std::memcpy(static_cast<void*>(mBlock), memory, elementBytes(mSize));
        } else {
            mOwns = false;
            mData = memory;
            mSize = size > 0 ? size : 0;
        }
    }

    cBuffer(const cBuffer&) = delete;
    cBuffer& operator=(const cBuffer&) = delete;

    ~cBuffer() override
    {
        if (mOwns)
            std::free(mBlock);
    }

    // A new owning buffer with copies of the elements from `from` to the last one.
    virtual cBuffer<T>* subBuffer(const int& from) const { return subBuffer(from, getSize() - 1); }

    // A new owning buffer with copies of the elements from `from` to `to` inclusive. Empty
    // when to is below from; null when the range reaches outside the buffer, so nothing is
    // ever read beyond its ends.
    virtual cBuffer<T>* subBuffer(const int& from, const int& to) const
    {
        if (to < from)
            return new cBuffer<T>(0);
        const T* data = getData();
        if (from < 0 || to >= getSize() || data == nullptr)
            return nullptr;
        return new cBuffer<T>(const_cast<T*>(data + from), to - from + 1, true);
    }

    virtual int getSize() const { return mSize; }

    // Resizes an owning buffer to size elements: the elements up to the smaller size are kept,
    // new ones are zero. False for a wrapping buffer, a negative size, or when the memory
    // cannot be had (the buffer is then unchanged).
    virtual bool setSize(const int& size)
    {
        if (!mOwns || size < 0)
            return false;
        if (size == mSize)
            return true;
        void* grown = std::realloc(mBlock, allocationBytes(size));
        if (grown == nullptr)
            return false;
        mBlock = static_cast<T*>(grown);
        if (size > mSize) {
            // mSize is never negative, which the compiler cannot see: it warns of a write before the block.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            std::memset(static_cast<void*>(mBlock + mSize), 0, elementBytes(size - mSize));
#pragma GCC diagnostic pop
        }
        mData = mBlock;
        mSize = size;
        return true;
    }

    // The memory this buffer allocated (null for a wrapping buffer).
    virtual T* getBlock() const { return mOwns ? mBlock : nullptr; }
    // The elements.
    virtual T* getData() const { return mData; }

    // True for this buffer itself and for a cBuffer<T> with equal elements.
    virtual bool equalsObject(const cObject* other) const
    {
        if (other == this)
            return true;
        const auto* buffer = dynamic_cast<const cBuffer<T>*>(other);
        return buffer != nullptr && equalsBuffer(buffer);
    }

    // Equal sizes and equal bytes; a buffer without memory equals nothing.
    virtual bool equalsBuffer(const cBuffer<T>* other) const
    {
        if (other == nullptr || getSize() != other->getSize())
            return false;
        const T* mine = getData();
        const T* theirs = other->getData();
        if (mine == nullptr || theirs == nullptr)
            return false;
        return std::memcmp(mine, theirs, elementBytes(getSize())) == 0;
    }

    // Takes the other's size (when this buffer can resize) and copies its elements, never more
    // than both hold. Answers this buffer.
    virtual cBuffer<T>* assign(const cBuffer<T>* other)
    {
        if (other == this || other == nullptr)
            return this;
        if (getSize() != other->getSize())
            setSize(other->getSize());
        T* mine = getData();
        const T* theirs = other->getData();
        const int count = getSize() < other->getSize() ? getSize() : other->getSize();
        if (mine != nullptr && theirs != nullptr)
            for (int i = 0; i < count; ++i)
                mine[i] = theirs[i];
        return this;
    }

    // The same size, and each element equal to the buffer's element at its index.
    virtual bool equalsCollection(const cCollection<T>* other) const
    {
        if (other == nullptr || other->size() != getSize())
            return false;
        for (int i = 0; i < getSize(); ++i)
            if (!(other->getAt(i) == getAt(i)))
                return false;
        return true;
    }
    virtual bool differsFromCollection(const cCollection<T>* other) const { return !equalsCollection(other); }

    // The element at index; zero outside the buffer.
    virtual T getAt(const int& index) const
    {
        const T* data = getData();
        const int size = getSize();
        if (index < 0 || index >= size || data == nullptr)
            return T();
        return data[index];
    }

protected:
    static std::size_t elementBytes(int count) { return static_cast<std::size_t>(count) * sizeof(T); }
    // At least one byte, so an empty owning buffer still has memory of its own.
    static std::size_t allocationBytes(int count)
    {
        const std::size_t bytes = elementBytes(count);
        return bytes > 0 ? bytes : 1;
    }

private:
    // Owns a zeroed block of size elements (no elements when the memory cannot be had).
    void allocate(int size)
    {
        const int count = size > 0 ? size : 0;
        mBlock = static_cast<T*>(std::calloc(allocationBytes(count), 1));
        mSize = mBlock != nullptr ? count : 0;
        mData = mBlock;
        mOwns = true;
    }

    T* mBlock = nullptr;
    T* mData = nullptr;
    int mSize = 0;
    bool mOwns = true;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cBuffer<T>), ZEB_FACTORY(zebCore::cBuffer<T>),
                          zebCore::cObject)
