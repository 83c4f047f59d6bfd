#pragma once

#include <cstring>
#include <string>

#include "Core/Collections/cBuffer.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"

namespace zebGeometry {

// A list of vectors of equal size in one flat buffer: vector i is the run of vector-size
// values from i * vector size. Meshes keep their vertices, normals, texture coordinates and
// face indices in such lists.
template <class T>
class cVectorList : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cVectorList)
    static const zebCore::cProperty* VECTOR_SIZE_PROPERTY;
    static const zebCore::cProperty* VECTOR_COUNT_PROPERTY;

    // No vectors.
    cVectorList()
        : cVectorList(0, 0)
    {
    }
    // Room for count vectors of size components each, all 0.
    cVectorList(const int& vectorCount, const int& vectorSize)
        : mVectorSize(new zebCore::cNumber<int>(vectorSize > 0 ? vectorSize : 0))
        , mVectorCount(new zebCore::cNumber<int>(fits(vectorCount, vectorSize) ? vectorCount : 0))
        , mBuffer(new zebCore::cBuffer<T>(mVectorSize->get() * mVectorCount->get()))
    {
        if (mBuffer->getSize() > 0)
            std::memset(static_cast<void*>(mBuffer->getData()), 0, sizeof(T) * static_cast<std::size_t>(mBuffer->getSize()));
    }
    // New numbers with the other's size and count, a copy of its buffer.
    cVectorList(const cVectorList& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , zebCore::cEventProducer(other)
        , mVectorSize(new zebCore::cNumber<int>(other.mVectorSize->get()))
        , mVectorCount(new zebCore::cNumber<int>(other.mVectorCount->get()))
        , mBuffer(new zebCore::cBuffer<T>(other.mBuffer->getData(), other.mBuffer->getSize(), true))
    {
    }
    cVectorList& operator=(const cVectorList&) = delete;
    ~cVectorList() override = default;

    zebCore::cNumber<int>* getVectorSize() const { return mVectorSize.get(); }
    zebCore::cNumber<int>* getVectorCount() const { return mVectorCount.get(); }
    zebCore::cBuffer<T>* getBuffer() const { return mBuffer.get(); }

    // The first component of vector index, null when the vector does not lie wholly in the
    // buffer.
    T* getVector(const int& index) const
    {
        const long long size = mVectorSize->get();
        const long long start = static_cast<long long>(index) * size;
        if (index < 0 || start + size > mBuffer->getSize() || mBuffer->getData() == nullptr)
            return nullptr;
        return mBuffer->getData() + start;
    }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property != nullptr && property == VECTOR_SIZE_PROPERTY)
            return mVectorSize.get();
        if (property != nullptr && property == VECTOR_COUNT_PROPERTY)
            return mVectorCount.get();
        return zebCore::cEventProducer::getPropertyValue(property);
    }

    // "Count: n\nSize: s".
    zebCore::cStringBase toString() const override
    {
        return zebCore::cStringBase("Count: " + std::to_string(mVectorCount->get()) +
                                    "\nSize: " + std::to_string(mVectorSize->get()));
    }

private:
    // A count whose buffer length an int can hold.
    static bool fits(int count, int size)
    {
        return count > 0 && static_cast<long long>(count) * (size > 0 ? size : 0) <= 0x7fffffffLL;
    }

    zebTypes::tPointer<zebCore::cNumber<int>> mVectorSize;
    zebTypes::tPointer<zebCore::cNumber<int>> mVectorCount;
    zebTypes::tPointer<zebCore::cBuffer<T>> mBuffer;
};

} // namespace zebGeometry

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebGeometry::cVectorList<T>), ZEB_FACTORY(zebGeometry::cVectorList<T>),
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebGeometry::cVectorList<T>), VECTOR_SIZE_PROPERTY, "vector size",
                             zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebGeometry::cVectorList<T>), VECTOR_COUNT_PROPERTY,
                             "vector count", zebCore::cNumber<int>, nullptr, nullptr)

namespace zebGeometry {
extern template class cVectorList<float>;
extern template class cVectorList<int>;
} // namespace zebGeometry
