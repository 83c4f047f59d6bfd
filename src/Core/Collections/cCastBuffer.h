#pragma once

#include <cstring>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A view of a cBuffer<U> as a buffer of T (16-bit text units over a byte buffer, say). The
// view reads and writes the source's memory in place; its size is the number of whole T
// elements in the source's bytes, so no reader of the view gets past the source's end (a
// trailing part of an element is not shown). The view cannot be resized or assigned.
template <class T, class U>
class cCastBuffer : public cBuffer<T>
{
public:
    ZEB_DECLARE_CLASS(cCastBuffer)

    // The source is retained for the view's lifetime; null gives an empty view.
    explicit cCastBuffer(cBuffer<U>* source)
        : cBuffer<T>(0)
        , mSource(source)
    {
    }

    cBuffer<U>* getSource() const { return mSource.get(); }

    int getSize() const override
    {
        if (!mSource)
            return 0;
        const std::size_t bytes = static_cast<std::size_t>(mSource->getSize()) * sizeof(U);
        return static_cast<int>(bytes / sizeof(T));
    }

    T* getBlock() const override { return mSource ? reinterpret_cast<T*>(mSource->getBlock()) : nullptr; }
    T* getData() const override { return mSource ? reinterpret_cast<T*>(mSource->getData()) : nullptr; }

    // The view's element at index (read from the source's bytes); zero outside the view.
    T getAt(const int& index) const override
    {
        const T* data = getData();
        if (index < 0 || index >= getSize() || data == nullptr)
            return T();
        T value;
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(data) + static_cast<std::size_t>(index) * sizeof(T),
                    sizeof(T));
        return value;
    }

    // A new view over a copy of the source's elements that hold the view's elements from
    // `from` to `to`; null without a source or when the range reaches outside the view.
    cBuffer<T>* subBuffer(const int& from, const int& to) const override
    {
        if (!mSource)
            return nullptr;
        cBuffer<U>* part = nullptr;
        if (to < from) {
            part = mSource->subBuffer(0, -1);
        } else {
            if (from < 0 || to >= getSize())
                return nullptr;
            const std::size_t firstByte = static_cast<std::size_t>(from) * sizeof(T);
            const std::size_t lastByte = (static_cast<std::size_t>(to) + 1) * sizeof(T) - 1;
            part = mSource->subBuffer(static_cast<int>(firstByte / sizeof(U)), static_cast<int>(lastByte / sizeof(U)));
        }
        return part != nullptr ? new cCastBuffer<T, U>(part) : nullptr;
    }
    cBuffer<T>* subBuffer(const int& from) const override { return subBuffer(from, getSize() - 1); }

    bool setSize(const int& size) override { return false; }
    cBuffer<T>* assign(const cBuffer<T>* other) override { return this; }

private:
    zebTypes::tPointer<cBuffer<U>> mSource;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class U>), (zebCore::cCastBuffer<T, U>), ZEB_NO_FACTORY,
                          zebCore::cBuffer<T>)
