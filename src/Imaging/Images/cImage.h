#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cDataBuffer.h"
#include "Imaging/Images/cImageBase.h"
#include "Imaging/Images/cSampleModel.h"

namespace zebImaging {

// An image of samples of T (unsigned char, short or float) over a sample model (the layout)
// and a data buffer (the storage). Replacing either fires its property change; changes of
// their contents are fired by the model and the buffer themselves.
template <class T>
class cImage : public cImageBase
{
public:
    ZEB_DECLARE_CLASS(cImage)
    static const zebCore::cProperty* SAMPLE_MODEL_PROPERTY;
    static const zebCore::cProperty* DATA_BUFFER_PROPERTY;

    cImage() = default;

    // Over the sample model and the data buffer (both retained, either may be null), with a
    // copy of the scale ((1, 1) for null).
    cImage(cSampleModel<T>* sampleModel, cDataBuffer<T>* dataBuffer, const zebMath::cTuple2<float>* scale = nullptr)
        : cImageBase(scale)
        , mSampleModel(sampleModel)
        , mDataBuffer(dataBuffer)
    {
    }

    // A new sample model and a new data buffer with copied elements; the scale and pixel size.
    cImage(const cImage& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cImageBase(other)
        , mSampleModel(other.mSampleModel ? other.mSampleModel->createCopy() : nullptr)
        , mDataBuffer(other.mDataBuffer ? new cDataBuffer<T>(*other.mDataBuffer) : nullptr)
    {
    }

    cImage& operator=(const cImage&) = delete;
    ~cImage() override = default;

    cSampleModel<T>* getSampleModel() const { return mSampleModel.get(); }
    cDataBuffer<T>* getDataBuffer() const { return mDataBuffer.get(); }

    bool setSampleModel(cSampleModel<T>* sampleModel)
    {
        return setObjectProperty(this, SAMPLE_MODEL_PROPERTY, mSampleModel, sampleModel);
    }
    bool setDataBuffer(cDataBuffer<T>* dataBuffer)
    {
        return setObjectProperty(this, DATA_BUFFER_PROPERTY, mDataBuffer, dataBuffer);
    }

    // Sets both padding rules of the sample model and moves the pixels into a new buffer of
    // the new layout (the update flag object moves with them); the padding holds zeros.
    bool setPaddingRules(const cPaddingRuleType* scanlineRule, const cPaddingRuleType* planeRule)
    {
        if (!mSampleModel)
            return false;
        zebTypes::tPointer<cSampleModel<T>> old(mSampleModel->createCopy());
        mSampleModel->setPaddingRules(scanlineRule, planeRule);
        if (!mDataBuffer)
            return true;
        if (old->getRowStride() == mSampleModel->getRowStride() && old->getByteCount() == mSampleModel->getByteCount())
            return true;
        zebTypes::tPointer<cDataBuffer<T>> fresh(mSampleModel->createDataBuffer());
        fresh->setUpdateFlag(mDataBuffer->getUpdateFlag());
        mSampleModel->copyRows(fresh.get(), old.get(), mDataBuffer.get(), 0, mSampleModel->getHeight());
        return setDataBuffer(fresh.get());
    }

    zebMath::cDimension2<int>* getDimensions() const override
    {
        return mSampleModel ? mSampleModel->getDimensions() : nullptr;
    }
    const cColorSpace* getColorSpace() const override { return mSampleModel ? mSampleModel->getColorSpace() : nullptr; }
    int getPixelStride() const override { return mSampleModel ? mSampleModel->getPixelStride() : 0; }
    int getRowStride() const override { return mSampleModel ? mSampleModel->getRowStride() : 0; }
    unsigned char* getBytes() const override
    {
        return mDataBuffer ? reinterpret_cast<unsigned char*>(mDataBuffer->getData()) : nullptr;
    }
    long long getByteCount() const override
    {
        return mDataBuffer ? static_cast<long long>(mDataBuffer->getCount()) * static_cast<long long>(sizeof(T)) : 0;
    }
    bool isBottomUp() const override { return mSampleModel && mSampleModel->isBottomUp(); }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == SAMPLE_MODEL_PROPERTY)
            return mSampleModel.get();
        if (property == DATA_BUFFER_PROPERTY)
            return mDataBuffer.get();
        return cImageBase::getPropertyValue(property);
    }

    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        if (property == SAMPLE_MODEL_PROPERTY)
            return setSampleModel(dynamic_cast<cSampleModel<T>*>(value));
        if (property == DATA_BUFFER_PROPERTY)
            return setDataBuffer(dynamic_cast<cDataBuffer<T>*>(value));
        return cImageBase::setPropertyValue(property, value);
    }

private:
    zebTypes::tPointer<cSampleModel<T>> mSampleModel;
    zebTypes::tPointer<cDataBuffer<T>> mDataBuffer;
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cImage<T>), ZEB_FACTORY(zebImaging::cImage<T>),
                          zebImaging::cImageBase)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cImage<T>), SAMPLE_MODEL_PROPERTY, "sample model",
                             zebImaging::cSampleModel<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cImage<T>), DATA_BUFFER_PROPERTY, "data buffer",
                             zebImaging::cDataBuffer<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImage<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImage<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImage<float>)
