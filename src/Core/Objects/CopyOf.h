#pragma once

namespace zebCore {

// A new T made by T's copy constructor from the value (so with none of its listeners), or null
// for null. T is the pointer's type: a value of a subclass is copied as a T.
template <class T>
T* copyOf(const T* value)
{
    return value != nullptr ? new T(*value) : nullptr;
}

} // namespace zebCore
