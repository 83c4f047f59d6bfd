#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zebTypes {

// The owning member pointer: assignment releases the object held and retains the new one.
//
// Objects that are not counted (stack, static and member objects) can be held too. Their
// retain and release do nothing, and such an object may be gone before the pointer is (an
// event left in a pool still points at the stack value that sent it), so the pointer
// remembers, in its low bit, not to touch it again on release.
template <class T>
class tPointer
{
public:
    tPointer() = default;
    tPointer(T* object) { take(object); }
    tPointer(const tPointer& other) { take(other.get()); }
    tPointer(tPointer&& other) noexcept
        : mBits(std::exchange(other.mBits, 0))
    {
    }
    ~tPointer() { drop(mBits); }

    tPointer& operator=(T* object)
    {
        if (object != get()) {
            // Take the new one first: it may only be alive through the old one.
            const std::uintptr_t old = mBits;
            take(object);
            drop(old);
        }
        return *this;
    }
    tPointer& operator=(const tPointer& other) { return *this = other.get(); }
    tPointer& operator=(tPointer&& other) noexcept
    {
        if (this != &other) {
            const std::uintptr_t old = mBits;
            mBits = std::exchange(other.mBits, 0);
            drop(old);
        }
        return *this;
    }

    T* get() const { return reinterpret_cast<T*>(mBits & ~std::uintptr_t(1)); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return mBits != 0; }

private:
    void take(T* object)
    {
        if (object == nullptr) {
            mBits = 0;
            return;
        }
        mBits = reinterpret_cast<std::uintptr_t>(object);
        if (object->isCounted())
            object->retain();
        else
            mBits |= 1;
    }
    static void drop(std::uintptr_t bits)
    {
        if (bits != 0 && (bits & 1) == 0)
            reinterpret_cast<T*>(bits)->release();
    }

    std::uintptr_t mBits = 0;
};

} // namespace zebTypes
