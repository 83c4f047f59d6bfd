#pragma once

#include <cstring>

#include "Core/Collections/cBuffer.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebImaging {

// The storage of an image: its elements (in a zebCore::cBuffer<T>), their count and an
// update flag that a writer holds true while it fills the elements.
//
// The flag can be replaced (the slice browsers put a flag there that announces its changes on
// the main thread); whichever flag is held, each of its changes is also fired by the buffer
// itself, so listeners of either the flag or the buffer hear the end of an update.
template <class T>
class cDataBuffer : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cDataBuffer)
    // The element count, a zebCore::cNumber<int>.
    static const zebCore::cProperty* SIZE_PROPERTY;

    // An empty buffer.
    cDataBuffer()
        : cDataBuffer(0)
    {
    }

    // size zeroed elements (none when the memory cannot be had or the size is negative).
    explicit cDataBuffer(const int& size)
        : cDataBuffer(new zebCore::cBuffer<T>(size > 0 ? size : 0))
    {
    }

    // Over the elements of the storage (retained); null gives an empty buffer.
    explicit cDataBuffer(zebCore::cBuffer<T>* storage)
        : mStorage(storage != nullptr ? storage : new zebCore::cBuffer<T>(0))
        , mSize(new zebCore::cNumber<int>(mStorage->getSize()))
        , mUpdateFlag(new zebCore::cBoolean(false))
        , mFlagListener(new cFlagListener(this))
    {
        mUpdateFlag->addPropertyChangeListener(mFlagListener.get());
    }

    // A copy of the elements with a new flag, false.
    cDataBuffer(const cDataBuffer& other)
        : cDataBuffer(new zebCore::cBuffer<T>(other.getData(), other.getCount(), true))
    {
    }

    cDataBuffer& operator=(const cDataBuffer&) = delete;

    ~cDataBuffer() override
    {
        mUpdateFlag->removePropertyChangeListener(mFlagListener.get());
        mFlagListener->detach();
    }

    T* getData() const { return mStorage->getData(); }
    // The element count (0 for an empty buffer).
    zebCore::cNumber<int>* getSize() const { return mSize.get(); }
    int getCount() const { return mStorage->getSize(); }
    zebCore::cBuffer<T>* getStorage() const { return mStorage.get(); }

    zebCore::cBoolean* getUpdateFlag() const { return mUpdateFlag.get(); }

    // Refuses null; the buffer follows the new flag from now on.
    bool setUpdateFlag(zebCore::cBoolean* flag)
    {
        if (flag == nullptr)
            return false;
        if (flag == mUpdateFlag.get())
            return true;
        mUpdateFlag->removePropertyChangeListener(mFlagListener.get());
        mUpdateFlag = flag;
        mUpdateFlag->addPropertyChangeListener(mFlagListener.get());
        return true;
    }

    // Sets every element to value; a zero value is one zero fill of the whole storage. For
    // floats the value is compared with 0.0 as a float, so other bit patterns (a NaN, say) are
    // written element by element.
    void fill(const T& value)
    {
        T* data = getData();
        const int count = getCount();
        if (data == nullptr || count <= 0)
            return;
        if (value == T(0)) {
            std::memset(static_cast<void*>(data), 0, sizeof(T) * static_cast<std::size_t>(count));
            return;
        }
        for (int i = 0; i < count; ++i)
            data[i] = value;
    }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == SIZE_PROPERTY)
            return mSize.get();
        return zebCore::cEventProducer::getPropertyValue(property);
    }

private:
    // Passes the flag's changes on as changes of the buffer.
    class cFlagListener : public zebCore::cPropertyChangeListener
    {
    public:
        explicit cFlagListener(cDataBuffer* owner)
            : mOwner(owner)
        {
        }
        const zebCore::cClass* getClass() const override
        {
            return zebCore::cClass::classOf<cFlagListener>(nullptr);
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->firePropertyChange(event->getProperty(), event->getOldValue(), event->getNewValue());
        }
        void detach() { mOwner = nullptr; }

    private:
        cDataBuffer* mOwner;
    };

    zebTypes::tPointer<zebCore::cBuffer<T>> mStorage;
    zebTypes::tPointer<zebCore::cNumber<int>> mSize;
    zebTypes::tPointer<zebCore::cBoolean> mUpdateFlag;
    zebTypes::tPointer<cFlagListener> mFlagListener;
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cDataBuffer<T>), ZEB_FACTORY(zebImaging::cDataBuffer<T>),
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cDataBuffer<T>), SIZE_PROPERTY, "size",
                             zebCore::cNumber<int>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDataBuffer<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDataBuffer<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDataBuffer<float>)
