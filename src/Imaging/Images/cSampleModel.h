#pragma once

#include <climits>
#include <cstring>
#include <type_traits>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Color/cPixelConversion.h"
#include "Imaging/Images/cDataBuffer.h"
#include "Imaging/Images/cPaddingRuleType.h"
#include "Math/Tuples/cDimension.h"

namespace zebImaging {

// The layout of an image's pixels in a data buffer: colour space, width and height, and the
// padding after each row (bytes) and after the last row (rows).
//
// Pixels are interleaved: a pixel is getComponentCount() samples of T, a row width pixels, and
// rows follow each other at getRowStride() bytes. Rows are numbered from the bottom of the
// picture: row r is stored at r when the model is bottom-up and at height - 1 - r when it is
// not (a new model is not bottom-up, so stored row 0 is the top of the picture, as image files
// and most toolkits keep it). Every row and pixel access checks the buffer's size.
template <class T>
class cSampleModel : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cSampleModel)
    static const zebCore::cProperty* COLOR_SPACE_PROPERTY;
    static const zebCore::cProperty* DIMENSIONS_PROPERTY;
    static const zebCore::cProperty* SCANLINE_PADDING_PROPERTY;
    static const zebCore::cProperty* PLANE_PADDING_PROPERTY;
    static const zebCore::cProperty* BOTTOM_UP_PROPERTY;

    cSampleModel()
        : cSampleModel(0, 0, nullptr)
    {
    }

    cSampleModel(const int& width, const int& height, const cColorSpace* colorSpace)
        : mColorSpace(colorSpace)
        , mDimensions(new zebMath::cDimension2<int>(width > 0 ? width : 0, height > 0 ? height : 0))
        , mScanlinePadding(new zebCore::cNumber<int>(0))
        , mPlanePadding(new zebCore::cNumber<int>(0))
        , mBottomUp(new zebCore::cBoolean(false))
        , mScanlineRule(cPaddingRuleType::NONE_PADDING_RULE.get())
        , mPlaneRule(cPaddingRuleType::NONE_PADDING_RULE.get())
        , mForwarder(new cForwarder(this))
    {
        follow();
    }

    // New objects holding the other's values.
    cSampleModel(const cSampleModel& other)
        : cSampleModel(other.getWidth(), other.getHeight(), other.getColorSpace())
    {
        mScanlinePadding->set(other.mScanlinePadding->get());
        mPlanePadding->set(other.mPlanePadding->get());
        mBottomUp->set(other.isBottomUp());
        mScanlineRule = other.mScanlineRule;
        mPlaneRule = other.mPlaneRule;
    }

    cSampleModel& operator=(const cSampleModel&) = delete;

    ~cSampleModel() override
    {
        unfollow();
        mForwarder->detach();
    }

    // A new model of the same class with the same values.
    virtual cSampleModel<T>* createCopy() const { return new cSampleModel<T>(*this); }

    const cColorSpace* getColorSpace() const { return mColorSpace.get(); }
    // Refuses null.
    bool setColorSpace(const cColorSpace* colorSpace)
    {
        if (colorSpace == nullptr)
            return false;
        if (colorSpace == mColorSpace.get())
            return true;
        zebTypes::tPointer<const cColorSpace> old(mColorSpace);
        mColorSpace = colorSpace;
        firePropertyChange(COLOR_SPACE_PROPERTY, old.get(), colorSpace);
        return true;
    }

    // The dimension object itself: width and height in pixels.
    zebMath::cDimension2<int>* getDimensions() const { return mDimensions.get(); }
    int getWidth() const { return mDimensions->x; }
    int getHeight() const { return mDimensions->y; }

    zebCore::cNumber<int>* getScanlinePadding() const { return mScanlinePadding.get(); }
    zebCore::cNumber<int>* getPlanePadding() const { return mPlanePadding.get(); }
    zebCore::cBoolean* getBottomUp() const { return mBottomUp.get(); }
    bool isBottomUp() const { return mBottomUp->get(); }

    const cPaddingRuleType* getScanlinePaddingRule() const { return mScanlineRule; }
    const cPaddingRuleType* getPlanePaddingRule() const { return mPlaneRule; }

    // Sets both rules (null: "none") and recomputes both paddings from them.
    void setPaddingRules(const cPaddingRuleType* scanlineRule, const cPaddingRuleType* planeRule)
    {
        mScanlineRule = scanlineRule != nullptr ? scanlineRule : cPaddingRuleType::NONE_PADDING_RULE.get();
        mPlaneRule = planeRule != nullptr ? planeRule : cPaddingRuleType::NONE_PADDING_RULE.get();
        mScanlinePadding->set(mScanlineRule->getScanlinePadding(getWidth(), getPixelStride()));
        mPlanePadding->set(mPlaneRule->getPlanePadding(getHeight()));
    }

    int getComponentCount() const { return mColorSpace ? mColorSpace->getComponentCount() : 0; }
    int getBytesPerComponent() const { return static_cast<int>(sizeof(T)); }
    // Bytes of one pixel.
    int getPixelStride() const { return getBytesPerComponent() * getComponentCount(); }
    // Bytes of the pixels of one row.
    int getRowLength() const { return getPixelStride() * getWidth(); }
    // Bytes from one row to the next.
    int getRowStride() const
    {
        const int padding = mScanlinePadding->get();
        return getRowLength() + (padding > 0 ? padding : 0);
    }
    // Bytes the layout needs: rows and padding rows.
    long long getByteCount() const
    {
        const int padding = mPlanePadding->get();
        return static_cast<long long>(getRowStride()) * (static_cast<long long>(getHeight()) + (padding > 0 ? padding : 0));
    }
    // Elements of T a buffer for this layout holds; -1 when the layout is too large for one.
    int getBufferSize() const
    {
        const long long elements = (getByteCount() + static_cast<long long>(sizeof(T)) - 1) / static_cast<long long>(sizeof(T));
        return elements <= INT_MAX ? static_cast<int>(elements) : -1;
    }

    // A new buffer of getBufferSize() zeroed elements (empty when the layout is too large).
    cDataBuffer<T>* createDataBuffer() const
    {
        const int size = getBufferSize();
        return new cDataBuffer<T>(size > 0 ? size : 0);
    }

    // Where row r (counted from the bottom of the picture) is stored.
    int getStoredRow(int row) const { return isBottomUp() ? row : getHeight() - 1 - row; }

    // The first byte of row r in the buffer; null when the row is not in the picture or the
    // buffer is too small for it.
    unsigned char* getRowAddress(const cDataBuffer<T>* buffer, int row) const
    {
        if (buffer == nullptr || row < 0 || row >= getHeight() || buffer->getData() == nullptr)
            return nullptr;
        const long long start = static_cast<long long>(getStoredRow(row)) * getRowStride();
        const long long bytes = static_cast<long long>(buffer->getCount()) * static_cast<long long>(sizeof(T));
        if (start + getRowLength() > bytes)
            return nullptr;
        return reinterpret_cast<unsigned char*>(buffer->getData()) + start;
    }

    // The first byte of pixel (x, y), y counted from the bottom; null outside.
    unsigned char* getPixelAddress(const cDataBuffer<T>* buffer, int x, int y) const
    {
        if (x < 0 || x >= getWidth())
            return nullptr;
        unsigned char* row = getRowAddress(buffer, y);
        return row != nullptr ? row + static_cast<long long>(x) * getPixelStride() : nullptr;
    }

    // Copies row r into destination (getRowLength() bytes); false outside or for null.
    bool readRow(const cDataBuffer<T>* buffer, int row, T* destination) const
    {
        const unsigned char* from = getRowAddress(buffer, row);
        if (from == nullptr || destination == nullptr)
            return false;
        std::memcpy(static_cast<void*>(destination), from, static_cast<std::size_t>(getRowLength()));
        return true;
    }

    // Copies getRowLength() bytes from source into row r; false outside or for null.
    bool writeRow(cDataBuffer<T>* buffer, int row, const T* source) const
    {
        unsigned char* to = getRowAddress(buffer, row);
        if (to == nullptr || source == nullptr)
            return false;
        std::memmove(to, static_cast<const void*>(source), static_cast<std::size_t>(getRowLength()));
        return true;
    }

    // Copies rows firstRow to firstRow + count - 1 of the source picture into the same rows
    // of this one (each model placing them by its own bottom-up flag), over the narrower of
    // the two widths. Equivalent colour spaces copy bytes; other 8-bit spaces are converted
    // pixel by pixel (opaque alpha where the source has none). False when the spaces cannot
    // be converted or a row is outside either picture or buffer.
    bool copyRows(cDataBuffer<T>* buffer, const cSampleModel<T>* sourceModel, const cDataBuffer<T>* sourceBuffer,
                  int firstRow, int count) const
    {
        if (sourceModel == nullptr || count < 0)
            return false;
        cPixelConversion::tConverter convert = nullptr;
        const bool same = getColorSpace() != nullptr && getColorSpace()->isEquivalent(sourceModel->getColorSpace());
        if (!same) {
            if constexpr (std::is_same_v<T, unsigned char>)
                convert = cPixelConversion::getConverter(getColorSpace(), sourceModel->getColorSpace());
            if (convert == nullptr)
                return false;
        }
        const int width = getWidth() < sourceModel->getWidth() ? getWidth() : sourceModel->getWidth();
        const int to = getPixelStride();
        const int from = sourceModel->getPixelStride();
        for (int row = firstRow; row < firstRow + count; ++row) {
            unsigned char* d = getRowAddress(buffer, row);
            const unsigned char* s = sourceModel->getRowAddress(sourceBuffer, row);
            if (d == nullptr || s == nullptr)
                return false;
            if (same) {
                std::memmove(d, s, static_cast<std::size_t>(width) * static_cast<std::size_t>(to));
                continue;
            }
            for (int x = 0; x < width; ++x)
                convert(d + x * to, s + x * from, 255);
        }
        return true;
    }

    // The first sample of pixel (x, y); 0 outside.
    void getSample(const cDataBuffer<T>* buffer, int x, int y, T& sample) const
    {
        const unsigned char* pixel = getPixelAddress(buffer, x, y);
        if (pixel == nullptr || getComponentCount() == 0) {
            sample = T(0);
            return;
        }
        std::memcpy(&sample, pixel, sizeof(T));
    }

    // Copies the whole pixel (x, y), y counted from the bottom of the picture; false for a null
    // destination or a pixel outside.
    bool readPixel(const cDataBuffer<T>* buffer, int x, int y, T* destination) const
    {
        const unsigned char* pixel = getPixelAddress(buffer, x, y);
        if (pixel == nullptr || destination == nullptr)
            return false;
        std::memcpy(static_cast<void*>(destination), pixel, static_cast<std::size_t>(getPixelStride()));
        return true;
    }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == DIMENSIONS_PROPERTY)
            return mDimensions.get();
        if (property == SCANLINE_PADDING_PROPERTY)
            return mScanlinePadding.get();
        if (property == PLANE_PADDING_PROPERTY)
            return mPlanePadding.get();
        if (property == BOTTOM_UP_PROPERTY)
            return mBottomUp.get();
        return zebCore::cEventProducer::getPropertyValue(property);
    }

    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override
    {
        if (property == COLOR_SPACE_PROPERTY)
            return mColorSpace.get();
        return zebCore::cEventProducer::getConstPropertyValue(property);
    }

    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override
    {
        if (property == COLOR_SPACE_PROPERTY)
            return setColorSpace(dynamic_cast<const cColorSpace*>(value));
        return zebCore::cEventProducer::setConstPropertyValue(property, value);
    }

private:
    // Passes changes of the dimension, the paddings and the bottom-up flag on as changes of
    // the model, under the member's property.
    class cForwarder : public zebCore::cPropertyChangeListener
    {
    public:
        explicit cForwarder(cSampleModel* owner)
            : mOwner(owner)
        {
        }
        const zebCore::cClass* getClass() const override { return zebCore::cClass::classOf<cForwarder>(nullptr); }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->forward(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cSampleModel* mOwner;
    };

    void follow()
    {
        mDimensions->addPropertyChangeListener(mForwarder.get());
        mScanlinePadding->addPropertyChangeListener(mForwarder.get());
        mPlanePadding->addPropertyChangeListener(mForwarder.get());
        mBottomUp->addPropertyChangeListener(mForwarder.get());
    }

    void unfollow()
    {
        mDimensions->removePropertyChangeListener(mForwarder.get());
        mScanlinePadding->removePropertyChangeListener(mForwarder.get());
        mPlanePadding->removePropertyChangeListener(mForwarder.get());
        mBottomUp->removePropertyChangeListener(mForwarder.get());
    }

    void forward(zebCore::cPropertyChangeEvent* event)
    {
        const zebCore::cEventProducer* source = event->getSource();
        const zebCore::cProperty* property = nullptr;
        if (source == mDimensions.get())
            property = DIMENSIONS_PROPERTY;
        else if (source == mScanlinePadding.get())
            property = SCANLINE_PADDING_PROPERTY;
        else if (source == mPlanePadding.get())
            property = PLANE_PADDING_PROPERTY;
        else if (source == mBottomUp.get())
            property = BOTTOM_UP_PROPERTY;
        if (property != nullptr)
            firePropertyChange(property, event->getOldValue(), event->getNewValue());
    }

    zebTypes::tPointer<const cColorSpace> mColorSpace;
    zebTypes::tPointer<zebMath::cDimension2<int>> mDimensions;
    zebTypes::tPointer<zebCore::cNumber<int>> mScanlinePadding;
    zebTypes::tPointer<zebCore::cNumber<int>> mPlanePadding;
    zebTypes::tPointer<zebCore::cBoolean> mBottomUp;
    const cPaddingRuleType* mScanlineRule;
    const cPaddingRuleType* mPlaneRule;
    zebTypes::tPointer<cForwarder> mForwarder;
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cSampleModel<T>), ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cSampleModel<T>), COLOR_SPACE_PROPERTY, "color space",
                             zebImaging::cColorSpace, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cSampleModel<T>), DIMENSIONS_PROPERTY, "dimensions",
                             zebMath::cDimension2<int>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cSampleModel<T>), SCANLINE_PADDING_PROPERTY,
                             "scanline padding", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cSampleModel<T>), PLANE_PADDING_PROPERTY,
                             "plane padding", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebImaging::cSampleModel<T>), BOTTOM_UP_PROPERTY, "bottom up",
                             zebCore::cBoolean, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cSampleModel<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cSampleModel<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cSampleModel<float>)
