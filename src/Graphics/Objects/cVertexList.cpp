/*
 * Holds the vertex positions of a mesh and works out the box around them. setVertices measures the
 * new list through updateBoundingBox before it stores it, and a null or unreadable list collapses
 * the box to the origin. The vertices may be null, while the mutable flag exists from construction
 * on.
 */
#include "Graphics/Objects/cVertexList.h"

#include "Graphics/Drawers/cGLVertexList.h"

namespace zebGeometry {

cVertexList::cVertexList()
    : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mIsMutable(new zebCore::cBoolean(false))
{
}

// Takes its own copy of the list when there is one, so that edits to a clone's vertices leave the
// other alone.
cVertexList::cVertexList(const cVertexList& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cGraphicsObject(other)
    , mVertices(other.mVertices ? new cVectorList<float>(*other.mVertices) : nullptr)
    , mIsMutable(new zebCore::cBoolean(other.mIsMutable->get()))
{
}

cVertexList::~cVertexList() = default;

zebGraphics::cGLGraphicsObject* cVertexList::createGLObject() const { return new cGLVertexList(); }

zebCore::cObject* cVertexList::getPropertyValue(const zebCore::cProperty* property)
{
    // Null is a possible answer here too, when no vertices have been set.
    if (property != nullptr && property == VERTICES_PROPERTY)
        return mVertices.get();
    if (property != nullptr && property == IS_MUTABLE_PROPERTY)
        return mIsMutable.get();
    return zebGraphics::cGraphicsObject::getPropertyValue(property);
}

bool cVertexList::setVertices(cVectorList<float>* vertices)
{
    // The box comes first, so that whoever is told of the new vertices already finds the matching
    // box. The last index is the count less one, so 8 vectors give 0 to 7; null and an empty list
    // both give -1, which skips the scan.
    updateBoundingBox(vertices, 0, vertices != nullptr ? vertices->getVectorCount()->get() - 1 : -1);
    return setObjectProperty(this, VERTICES_PROPERTY, mVertices, vertices);
}

bool cVertexList::setIsMutable(zebCore::cBoolean* isMutable)
{
    return setNonNullObjectProperty(this, IS_MUTABLE_PROPERTY, mIsMutable, isMutable);
}

void cVertexList::updateBoundingBox(const cVectorList<float>* vertices, const int& first, const int& last)
{
    cBoundingBox* box = getBoundingBox();
    // The box is created on demand and then kept, so later calls change its points in place.
    if (box == nullptr) {
        box = new cBoundingBox();
        setBoundingBox(box);
    }
    float lo[3] = {0.0f, 0.0f, 0.0f};
    float hi[3] = {0.0f, 0.0f, 0.0f};
    // Vectors of fewer than three components are left out: three are read from each.
    const bool readable = vertices != nullptr && vertices->getVectorSize()->get() >= 3;
    // Read only after the size check, since the code below takes three floats from the pointer.
    const float* start = readable ? vertices->getVector(0) : nullptr;
    if (readable && vertices->getVectorCount()->get() > 0 && last >= 0 && start != nullptr) {
        for (int c = 0; c < 3; ++c)
            lo[c] = hi[c] = start[c];
        // Both ends of the range are included and a negative start counts as 0. The vectors (1, 2,
        // 3) and (-1, 5, 0) give the corners (-1, 2, 0) and (1, 5, 3).
        for (int i = first < 0 ? 0 : first; i <= last; ++i) {
            const float* v = vertices->getVector(i);
            if (v == nullptr)
                continue;
            for (int c = 0; c < 3; ++c) {
                if (lo[c] > v[c])
                    lo[c] = v[c];
                if (v[c] > hi[c])
                    hi[c] = v[c];
            }
        }
    }
    // Reached in every case, so a list without usable vectors resets an earlier box to the origin
    // instead of leaving it stale.
    box->getMinimumPoint()->setValues(lo, 3);
    box->getMaximumPoint()->setValues(hi, 3);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cVertexList, ZEB_FACTORY(zebGeometry::cVertexList), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cVertexList, IS_MUTABLE_PROPERTY, "is mutable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cVertexList, VERTICES_PROPERTY, "vertices", zebGeometry::cVectorList<float>, nullptr,
                    nullptr)
