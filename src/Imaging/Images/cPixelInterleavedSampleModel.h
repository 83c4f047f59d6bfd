#pragma once

#include "Imaging/Images/cSampleModel.h"

namespace zebImaging {

// A sample model made from a size and a colour space, with one sample of T per component.
template <class T>
class cComponentSampleModel : public cSampleModel<T>
{
public:
    ZEB_DECLARE_CLASS(cComponentSampleModel)

    cComponentSampleModel() = default;
    cComponentSampleModel(const zebMath::cDimension2<int>& dimensions, const cColorSpace* colorSpace)
        : cSampleModel<T>(dimensions.x, dimensions.y, colorSpace)
    {
    }
    cComponentSampleModel(const cComponentSampleModel& other) = default;

    cSampleModel<T>* createCopy() const override { return new cComponentSampleModel<T>(*this); }
};

// The interleaved layout of every image of the system: the components of a pixel side by
// side, pixels side by side, rows one after another.
template <class T>
class cPixelInterleavedSampleModel : public cComponentSampleModel<T>
{
public:
    ZEB_DECLARE_CLASS(cPixelInterleavedSampleModel)

    cPixelInterleavedSampleModel() = default;
    cPixelInterleavedSampleModel(const zebMath::cDimension2<int>& dimensions, const cColorSpace* colorSpace)
        : cComponentSampleModel<T>(dimensions, colorSpace)
    {
    }
    cPixelInterleavedSampleModel(const cPixelInterleavedSampleModel& other) = default;

    cSampleModel<T>* createCopy() const override { return new cPixelInterleavedSampleModel<T>(*this); }
};

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cComponentSampleModel<T>),
                          ZEB_FACTORY(zebImaging::cComponentSampleModel<T>), zebImaging::cSampleModel<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cPixelInterleavedSampleModel<T>),
                          ZEB_FACTORY(zebImaging::cPixelInterleavedSampleModel<T>), zebImaging::cComponentSampleModel<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<float>)
