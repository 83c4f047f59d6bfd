/*
 * Turns the three-dimensional boxes of a box store into flat rectangles. Both getRectangle methods
 * fetch a box, for one identifier or enclosing a list, and leave the geometry to fill. That method
 * takes x and y straight from the box or, with render parameters, projects the box into the image.
 * Nothing is cached, so a call uses the store and parameters set at that moment.
 */
#include "Datasets/Data/cIdentifiableObjectBoundingBoxRectangleStore.h"

#include <cfloat>
#include <cmath>

#include "Core/Events/cEventProducer.h"

namespace zebImaging {

using tSetter = zebCore::cEventProducer;

cIdentifiableObjectBoundingBoxRectangleStore::cIdentifiableObjectBoundingBoxRectangleStore() = default;

cIdentifiableObjectBoundingBoxRectangleStore::~cIdentifiableObjectBoundingBoxRectangleStore() = default;

bool cIdentifiableObjectBoundingBoxRectangleStore::setIdentifiableObjectBoundingBoxStore(
    cIdentifiableObjectBoundingBoxStore* store)
{
    return tSetter::setObjectProperty(this, IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY, mStore, store);
}

bool cIdentifiableObjectBoundingBoxRectangleStore::setRenderParameters(cRenderParameters* parameters)
{
    return tSetter::setObjectProperty(this, RENDER_PARAMETERS_PROPERTY, mRenderParameters, parameters);
}

bool cIdentifiableObjectBoundingBoxRectangleStore::getRectangle(zebMath::cRectangle<float>& rectangle,
                                                               const int& identifier)
{
    if (!mStore)
        return false;
    // This is the store's own box and is only read here, whereas the list variant gets a new one.
    const zebGeometry::cBoundingBox* box = mStore->getBoundingBox(identifier);
    if (box == nullptr) {
        rectangle.setBounds(0, 0, 0, 0);
        return false;
    }
    fill(rectangle, *box);
    return true;
}

// The rectangle can be useful even when the result is false: if 3 has a box and 7 has none, the
// list 3, 7 gives the rectangle of 3 and false. A null or empty list gives (0, 0, 0, 0) and false.
bool cIdentifiableObjectBoundingBoxRectangleStore::getRectangle(zebMath::cRectangle<float>& rectangle,
                                                               const zebCore::cSimpleArrayList<int>* identifiers)
{
    if (!mStore)
        return false;
    bool complete = false;
    // createBoundingBox returns a new object, which the pointer holds for the length of this call.
    const zebTypes::tPointer<zebGeometry::cBoundingBox> box(mStore->createBoundingBox(identifiers, complete));
    if (!box)
        rectangle.setBounds(0, 0, 0, 0);
    else
        fill(rectangle, *box);
    return complete;
}

void cIdentifiableObjectBoundingBoxRectangleStore::fill(zebMath::cRectangle<float>& rectangle,
                                                        const zebGeometry::cBoundingBox& box) const
{
    const zebMath::cPoint3<float>* lo = box.getMinimumPoint();
    const zebMath::cPoint3<float>* hi = box.getMaximumPoint();
    if (!mRenderParameters) {
        // Depth is ignored. A box from (10, 20) to (14, 30) gives x 10, y 20, width 5 and height
        // 10.
        rectangle.setBounds(lo->x, lo->y, hi->x - lo->x + 1.0f, hi->y - lo->y);
        return;
    }
    const zebTypes::tPointer<zebMath::cTransform<float>> transform(mRenderParameters->createVolumeToImageTransform());
    // Parameters that cannot place the volume in the image give no rectangle.
    if (!transform) {
        rectangle.setBounds(0, 0, 0, 0);
        return;
    }
    // The limits start inverted, so the first corner replaces both. This is also why the two tests
    // below are separate ifs and not an else chain.
    float minimum[2] = {FLT_MAX, FLT_MAX};
    float maximum[2] = {-FLT_MAX, -FLT_MAX};
    // All eight corners are needed, since after a rotation any of them may be the outermost. The
    // bits of the counter pick the side: 4 for x, 2 for y, 1 for z, so corner 5 is high x, low y,
    // high z.
    for (int corner = 0; corner < 8; ++corner) {
        const zebMath::Vector3<float> p((corner & 4) != 0 ? hi->x : lo->x, (corner & 2) != 0 ? hi->y : lo->y,
                                        (corner & 1) != 0 ? hi->z : lo->z);
        const zebMath::Vector3<float> mapped = cRenderParameters::mapPoint(transform->getMatrix(), p);
        const float xy[2] = {mapped.x, mapped.y};
        for (int i = 0; i < 2; ++i) {
            if (xy[i] < minimum[i])
                minimum[i] = xy[i];
            if (xy[i] > maximum[i])
                maximum[i] = xy[i];
        }
    }
    // trunc cuts towards zero. Projected x from 10.7 to 20.2 and y from 5.5 to 9.9 give x0 10,
    // width 10, y0 5 and height 4, and so the bounds (10, 3, 12, 8).
    const float x0 = std::trunc(minimum[0]);
    const float y0 = std::trunc(minimum[1]);
    const float width = std::trunc(maximum[0]) - x0;
    const float height = std::trunc(maximum[1]) - y0;
    rectangle.setBounds(x0, y0 - 2.0f, width + 2.0f, height + 4.0f);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cIdentifiableObjectBoundingBoxRectangleStore,
                 ZEB_FACTORY(zebImaging::cIdentifiableObjectBoundingBoxRectangleStore),
                 zebImaging::cIdentifiableObjectRectangleStore)
ZEB_DEFINE_PROPERTY(zebImaging::cIdentifiableObjectBoundingBoxRectangleStore,
                    IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY, "identifiable object bounding box store",
                    zebImaging::cIdentifiableObjectBoundingBoxStore, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cIdentifiableObjectBoundingBoxRectangleStore, RENDER_PARAMETERS_PROPERTY,
                    "render parameters", zebImaging::cRenderParameters, nullptr, nullptr)
