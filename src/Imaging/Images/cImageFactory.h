#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

namespace zebImaging {

// Makes images of samples of T; a view that draws images makes them in the layout it draws
// best. Both forms answer a new image (left to the current pool), null for a null colour space.
template <class T>
class cImageFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageFactory)

    // First form: the size as a dimension object (null gives null).
    virtual cImage<T>* createImage(const cColorSpace* colorSpace, const zebMath::cDimension2<int>* dimensions) = 0;
    // Second form: the size as width and height.
    virtual cImage<T>* createImage(const cColorSpace* colorSpace, const int& width, const int& height) = 0;
};

// Both forms make a pixel-interleaved sample model of the size and colour space, a data
// buffer of its size and an image over them with scale (1, 1). Null also for a negative size
// or one whose buffer would not fit an int count of elements.
template <class T>
class cDefaultImageFactory : public cImageFactory<T>
{
public:
    ZEB_DECLARE_CLASS(cDefaultImageFactory)

    cImage<T>* createImage(const cColorSpace* colorSpace, const zebMath::cDimension2<int>* dimensions) override
    {
        if (dimensions == nullptr)
            return nullptr;
        return createImage(colorSpace, dimensions->x, dimensions->y);
    }

    cImage<T>* createImage(const cColorSpace* colorSpace, const int& width, const int& height) override
    {
        cSampleModel<T>* model = createSampleModel(colorSpace, width, height);
        return model != nullptr ? new cImage<T>(model, model->createDataBuffer()) : nullptr;
    }

    // The layout both forms make (left to the current pool), for factories that make images
    // of their own kind over it; null where they answer null.
    static cSampleModel<T>* createSampleModel(const cColorSpace* colorSpace, const int& width, const int& height)
    {
        if (colorSpace == nullptr || width < 0 || height < 0)
            return nullptr;
        auto* model = new cPixelInterleavedSampleModel<T>(zebMath::cDimension2<int>(width, height), colorSpace);
        if (model->getBufferSize() < 0)
            return nullptr;
        return model;
    }
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cImageFactory<T>), ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cDefaultImageFactory<T>),
                          ZEB_FACTORY(zebImaging::cDefaultImageFactory<T>), zebImaging::cImageFactory<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageFactory<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageFactory<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cImageFactory<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<float>)
