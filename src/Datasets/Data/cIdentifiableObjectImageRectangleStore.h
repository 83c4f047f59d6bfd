#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"
#include "Imaging/Images/cImage.h"

namespace zebImaging {

// The rectangles of identifiable objects in an identifier image: the smallest rectangle of
// pixels holding any of the identifiers, in pixel coordinates with y counted downwards from
// the image's top row, whatever order the image stores its rows in. The image is read at each
// question (it changes with every rendered angle). False when no pixel holds one.
class cIdentifiableObjectImageRectangleStore : public cIdentifiableObjectRectangleStore
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectImageRectangleStore)

    cIdentifiableObjectImageRectangleStore();
    ~cIdentifiableObjectImageRectangleStore() override;

    cImage<short>* getImage() const { return mImage.get(); }
    bool setImage(cImage<short>* image);

    bool getRectangle(zebMath::cRectangle<float>& rectangle, const int& identifier) override;
    bool getRectangle(zebMath::cRectangle<float>& rectangle, const zebCore::cSimpleArrayList<int>* identifiers) override;

private:
    zebTypes::tPointer<cImage<short>> mImage;
};

} // namespace zebImaging
