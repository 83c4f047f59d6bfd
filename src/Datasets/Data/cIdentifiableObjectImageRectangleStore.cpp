/*
 * Scans a 16-bit identifier image for the pixels holding given identifiers and answers their
 * bounding rectangle. setImage supplies the image that each question reads afresh, with no result
 * kept between calls. The single-identifier form wraps its number in a list and hands it to the
 * list form, which does the scan. When the answer is false, the caller's rectangle is left
 * untouched.
 */
#include "Datasets/Data/cIdentifiableObjectImageRectangleStore.h"

#include <algorithm>
#include <unordered_set>

#include "Core/Collections/cSimpleArrayList.h"

namespace zebImaging {

cIdentifiableObjectImageRectangleStore::cIdentifiableObjectImageRectangleStore() = default;

cIdentifiableObjectImageRectangleStore::~cIdentifiableObjectImageRectangleStore() = default;

bool cIdentifiableObjectImageRectangleStore::setImage(cImage<short>* image)
{
    if (image != mImage.get())
        mImage = image;
    return true;
}

bool cIdentifiableObjectImageRectangleStore::getRectangle(zebMath::cRectangle<float>& rectangle, const int& identifier)
{
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> one(new zebCore::cSimpleArrayList<int>());
    one->add(identifier);
    return getRectangle(rectangle, one.get());
}

bool cIdentifiableObjectImageRectangleStore::getRectangle(zebMath::cRectangle<float>& rectangle,
                                                          const zebCore::cSimpleArrayList<int>* identifiers)
{
    if (!mImage || identifiers == nullptr || identifiers->size() == 0 || mImage->getDimensions() == nullptr ||
        mImage->getDataBuffer() == nullptr || mImage->getSampleModel() == nullptr)
        return false;
    // Duplicate identifiers collapse here, and each pixel then needs one lookup however long the
    // list is.
    std::unordered_set<int> wanted;
    for (int i = 0; i < identifiers->size(); ++i)
        wanted.insert(identifiers->get(i));
    const int width = mImage->getDimensions()->x;
    const int height = mImage->getDimensions()->y;
    const int rowStride = mImage->getRowStride() / static_cast<int>(sizeof(short));
    // Both strides are divided by the size of a short to step in samples. The minimum of 1 keeps x
    // moving along the row when the image gives a pixel stride below two bytes.
    const int pixelStride = std::max(1, mImage->getPixelStride() / static_cast<int>(sizeof(short)));
    const short* data = mImage->getDataBuffer()->getData();
    const long long count = mImage->getDataBuffer()->getCount();
    // The last sample's index must lie inside the buffer. For 4 by 3 pixels with a row stride of 4
    // and a pixel stride of 1 it is 2 * 4 + 3 = 11, so at least 12 samples are needed. The sum is
    // done in long long so that large images do not overflow int.
    if (data == nullptr || width <= 0 || height <= 0 || static_cast<long long>(height - 1) * rowStride +
                                                               static_cast<long long>(width - 1) * pixelStride >= count)
        return false;
    const bool bottomUp = mImage->getSampleModel()->isBottomUp();
    // These start values lose to the first match in every min and max below, and right stays -1 if
    // nothing matches.
    int left = width, right = -1, top = height, bottom = -1;
    for (int row = 0; row < height; ++row) {
        const short* line = data + static_cast<long long>(row) * rowStride;
        for (int x = 0; x < width; ++x) {
            if (wanted.count(line[x * pixelStride]) == 0)
                continue;
            // In a bottom-up image of 5 rows, stored row 0 is the lowest one and becomes y = 4.
            const int y = bottomUp ? height - 1 - row : row;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return false;
    // The edges are inclusive pixel indexes, hence the + 1: columns 3 to 5 give a width of 3.
    rectangle.setBounds(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                        static_cast<float>(bottom - top + 1));
    return true;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cIdentifiableObjectImageRectangleStore, ZEB_FACTORY(zebImaging::cIdentifiableObjectImageRectangleStore),
                 zebImaging::cIdentifiableObjectRectangleStore)
