#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cImage.h"

namespace zebImaging {

// The adaptor through which an object follows one image without keeping it alive. Two
// switches say whether it also follows the image's sample model (bit 0) and data buffer
// (bit 1); the subscriptions move with the image when it replaces either. Changes reach
// sampleModelChanged and dataBufferChanged, both empty here.
template <class T>
class cImageListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cImageListener)

    static constexpr int SAMPLE_MODEL_LISTENING = 0x1;
    static constexpr int DATA_BUFFER_LISTENING = 0x2;

    explicit cImageListener(int flags = 0)
        : mFlags(flags & (SAMPLE_MODEL_LISTENING | DATA_BUFFER_LISTENING))
        , mChangeListener(new cChangeListener(this))
    {
    }
    cImageListener(const cImageListener&) = delete;
    cImageListener& operator=(const cImageListener&) = delete;
    ~cImageListener() override
    {
        setImage(nullptr);
        mChangeListener->detach();
    }

    cImage<T>* getImage() const { return mImage; }

    // Follows the image (null: none); nothing when it is the image followed already.
    void setImage(cImage<T>* image)
    {
        if (image == mImage)
            return;
        if (mImage != nullptr) {
            mImage->removeObjectListener(mChangeListener.get());
            mImage->removePropertyChangeListener(mChangeListener.get());
        }
        mImage = image;
        if (image != nullptr) {
            image->addObjectListener(mChangeListener.get());
            image->addPropertyChangeListener(mChangeListener.get());
        }
        followParts();
    }

    bool isSampleModelListenerEnabled() const { return (mFlags & SAMPLE_MODEL_LISTENING) != 0; }
    bool isDataBufferListenerEnabled() const { return (mFlags & DATA_BUFFER_LISTENING) != 0; }
    void setSampleModelListenerEnabled(const bool& enabled) { setFlag(SAMPLE_MODEL_LISTENING, enabled); }
    void setDataBufferListenerEnabled(const bool& enabled) { setFlag(DATA_BUFFER_LISTENING, enabled); }

    // The sample model changed or was replaced.
    virtual void sampleModelChanged(zebCore::cPropertyChangeEvent* event) {}
    // The data buffer's update flag changed, or the buffer was replaced.
    virtual void dataBufferChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    class cChangeListener : public zebCore::cObjectListener, public zebCore::cPropertyChangeListener
    {
    public:
        explicit cChangeListener(cImageListener* owner)
            : mOwner(owner)
        {
        }
        const zebCore::cClass* getClass() const override
        {
            return zebCore::cClass::classOf<cChangeListener>(nullptr);
        }
        void objectReleased(zebCore::cObject* object) override
        {
            if (mOwner != nullptr && object != nullptr && object == static_cast<zebCore::cObject*>(mOwner->mImage))
                mOwner->imageReleased(object);
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->dispatch(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cImageListener* mOwner;
    };

    void setFlag(int bit, bool on)
    {
        if (((mFlags & bit) != 0) == on)
            return;
        mFlags = on ? (mFlags | bit) : (mFlags & ~bit);
        followParts();
    }

    // Moves the subscriptions on the sample model and data buffer to what the switches and the
    // current image ask for.
    void followParts()
    {
        cSampleModel<T>* model = mImage != nullptr && isSampleModelListenerEnabled() ? mImage->getSampleModel() : nullptr;
        cDataBuffer<T>* buffer = mImage != nullptr && isDataBufferListenerEnabled() ? mImage->getDataBuffer() : nullptr;
        if (model != mWatchedModel.get()) {
            if (mWatchedModel)
                mWatchedModel->removePropertyChangeListener(mChangeListener.get());
            mWatchedModel = model;
            if (model != nullptr)
                model->addPropertyChangeListener(mChangeListener.get());
        }
        if (buffer != mWatchedBuffer.get()) {
            if (mWatchedBuffer)
                mWatchedBuffer->removePropertyChangeListener(mChangeListener.get());
            mWatchedBuffer = buffer;
            if (buffer != nullptr)
                buffer->addPropertyChangeListener(mChangeListener.get());
        }
    }

    void dispatch(zebCore::cPropertyChangeEvent* event)
    {
        const zebCore::cEventProducer* source = event->getSource();
        if (source == nullptr)
            return;
        if (source == mWatchedModel.get()) {
            sampleModelChanged(event);
            return;
        }
        if (source == mWatchedBuffer.get()) {
            dataBufferChanged(event);
            return;
        }
        if (mImage == nullptr || source != static_cast<const zebCore::cEventProducer*>(mImage))
            return;
        if (event->getProperty() == cImage<T>::SAMPLE_MODEL_PROPERTY) {
            followParts();
            if (isSampleModelListenerEnabled())
                sampleModelChanged(event);
        } else if (event->getProperty() == cImage<T>::DATA_BUFFER_PROPERTY) {
            followParts();
            if (isDataBufferListenerEnabled())
                dataBufferChanged(event);
        }
    }

    // The followed image is going away: a counted one says so before its destructors ran, one
    // that is not counted from its last destructor, when only its object core is left.
    void imageReleased(zebCore::cObject* object)
    {
        if (object->isCounted()) {
            setImage(nullptr);
            return;
        }
        object->removeObjectListener(mChangeListener.get());
        mImage = nullptr;
        followParts();
    }

    cImage<T>* mImage = nullptr;
    int mFlags;
    zebTypes::tPointer<cChangeListener> mChangeListener;
    zebTypes::tPointer<cSampleModel<T>> mWatchedModel;
    zebTypes::tPointer<cDataBuffer<T>> mWatchedBuffer;
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cImageListener<T>), ZEB_NO_FACTORY, zebCore::cEventListener)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageListener<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageListener<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageListener<float>)
