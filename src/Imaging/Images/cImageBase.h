#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cTuple.h"

namespace zebImaging {

class cColorSpace;

// What every image answers whatever its sample type: its size, colour space and raw bytes,
// its scale (the pixel aspect, SCALE_PROPERTY) and the world size of one pixel.
class cImageBase : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cImageBase)
    static const zebCore::cProperty* SCALE_PROPERTY;

    // A null scale gives (1, 1); the pixel size starts as (1, 1).
    explicit cImageBase(const zebMath::cTuple2<float>* scale = nullptr);
    // A new scale with the other's values, and its pixel size.
    cImageBase(const cImageBase& other);
    cImageBase& operator=(const cImageBase&) = delete;
    ~cImageBase() override;

    zebMath::cTuple2<float>* getScale() const { return mScale.get(); }
    // Refuses null; a different scale object replaces the held one with a property change.
    bool setScale(zebMath::cTuple2<float>* scale);

    // The world size of one pixel.
    zebMath::cDimension2<float>& getPixelSize() { return mPixelSize; }
    const zebMath::cDimension2<float>& getPixelSize() const { return mPixelSize; }
    void setPixelSize(float width, float height);

    // The sample model's dimension object (width, height), or null without a sample model.
    virtual zebMath::cDimension2<int>* getDimensions() const = 0;
    virtual const cColorSpace* getColorSpace() const = 0;
    // Bytes of one pixel and from one row to the next; 0 without a sample model.
    virtual int getPixelStride() const = 0;
    virtual int getRowStride() const = 0;
    // The pixel bytes and their count; null and 0 without a data buffer.
    virtual unsigned char* getBytes() const = 0;
    virtual long long getByteCount() const = 0;
    // Whether stored row 0 is the bottom of the picture.
    virtual bool isBottomUp() const = 0;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebMath::cTuple2<float>> mScale;
    zebMath::cDimension2<float> mPixelSize;
};

} // namespace zebImaging
