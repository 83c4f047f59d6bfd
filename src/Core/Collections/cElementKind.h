#pragma once

#include <cstdint>
#include <type_traits>

#include "Core/Objects/cObject.h"

namespace zebCore {

// What the compiled container code knows of one element type. Elements travel untyped, as
// slots: a pointer as it is, a plain value (int) by its value. Objects are reached through
// their object part, to be retained and released; plain values are neither.
struct sElementKind
{
    // The object of a non-null slot; null for plain values.
    cObject* (*object)(void* slot);
};

namespace collectionDetail {

template <class T>
inline void* toSlot(T element)
{
    if constexpr (std::is_pointer_v<T>) {
        return const_cast<void*>(static_cast<const void*>(element));
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(void*), "containers hold pointers or integers");
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(element));
    }
}

template <class T>
inline T fromSlot(void* slot)
{
    if constexpr (std::is_pointer_v<T>)
        return static_cast<T>(slot);
    else
        return static_cast<T>(reinterpret_cast<std::intptr_t>(slot));
}

template <class T>
cObject* objectOfSlot(void* slot)
{
    return const_cast<cObject*>(static_cast<const cObject*>(fromSlot<T>(slot)));
}

template <class T>
inline const sElementKind* elementKind()
{
    if constexpr (std::is_pointer_v<T>) {
        static constexpr sElementKind kind{&objectOfSlot<T>};
        return &kind;
    } else {
        static constexpr sElementKind kind{nullptr};
        return &kind;
    }
}

// How far ahead a walk that retains or releases many elements asks for their memory: each
// element is a heap object of its own, most often not in the cache.
constexpr int PREFETCH_DISTANCE = 8;

// The first two lines of one element (the object part of small objects lies within them).
inline void prefetchElement(const void* element)
{
    __builtin_prefetch(element, 1);
    __builtin_prefetch(static_cast<const char*>(element) + 64, 1);
}

inline void retainSlot(const sElementKind* kind, void* slot)
{
    if (kind->object != nullptr && slot != nullptr)
        kind->object(slot)->retain();
}

inline void releaseSlot(const sElementKind* kind, void* slot)
{
    if (kind->object != nullptr && slot != nullptr)
        kind->object(slot)->release();
}

} // namespace collectionDetail

} // namespace zebCore
