/*
 * Keeps a segment's bounding box in step with its two end points. The line listens to both point
 * objects: a move in place arrives at propertyChange, a replacement comes in through a setter, and
 * both paths end in updateBoundingBox. Each constructor has to register the line on both points,
 * and the destructor has to take it off again.
 */
#include "Graphics/Objects/cLine.h"

#include "Graphics/Drawers/cGLLine.h"

namespace zebGeometry {

cLine::cLine()
    : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mStartPoint(new zebMath::cPoint3<float>())
    , mEndPoint(new zebMath::cPoint3<float>())
{
    mStartPoint->addPropertyChangeListener(this);
    mEndPoint->addPropertyChangeListener(this);
}

// The base has already copied the other's box, so it isn't recomputed here. The copy gets its own
// points and listens to those, so moving the original doesn't move the copy.
cLine::cLine(const cLine& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cGraphicsObject(other)
    , zebCore::cPropertyChangeListener()
    , mStartPoint(new zebMath::cPoint3<float>(other.mStartPoint->x, other.mStartPoint->y, other.mStartPoint->z))
    , mEndPoint(new zebMath::cPoint3<float>(other.mEndPoint->x, other.mEndPoint->y, other.mEndPoint->z))
{
    mStartPoint->addPropertyChangeListener(this);
    mEndPoint->addPropertyChangeListener(this);
}

// Others may hold the points and outlive the line; a point still listing it would then notify a
// destroyed listener.
cLine::~cLine()
{
    mStartPoint->removePropertyChangeListener(this);
    mEndPoint->removePropertyChangeListener(this);
}

zebGraphics::cGLGraphicsObject* cLine::createGLObject() const { return new cGLLine(); }

zebCore::cObject* cLine::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == START_POINT_PROPERTY)
        return mStartPoint.get();
    if (property != nullptr && property == END_POINT_PROPERTY)
        return mEndPoint.get();
    return zebGraphics::cGraphicsObject::getPropertyValue(property);
}

void cLine::setStartPoint(zebMath::cPoint3<float>* point)
{
    setNonNullObservedObjectProperty(this, START_POINT_PROPERTY, mStartPoint, point, this, nullptr, nullptr);
    updateBoundingBox();
}

void cLine::setEndPoint(zebMath::cPoint3<float>* point)
{
    setNonNullObservedObjectProperty(this, END_POINT_PROPERTY, mEndPoint, point, this, nullptr, nullptr);
    updateBoundingBox();
}

// The event isn't examined, because the box depends on both points and is rebuilt whole whichever
// one moved.
void cLine::propertyChange(zebCore::cPropertyChangeEvent* event) { updateBoundingBox(); }

void cLine::updateBoundingBox()
{
    cBoundingBox* box = getBoundingBox();
    if (box == nullptr) {
        box = new cBoundingBox();
        // The local pointer is still written through below, which relies on the element keeping
        // this very box.
        setBoundingBox(box);
    }
    const float* start = mStartPoint->getValues();
    const float* end = mEndPoint->getValues();
    // Both corners start at the end point and are widened per axis by the start point. With start
    // (3, 0, 5) and end (1, 2, 5), lo becomes (1, 0, 5) and hi becomes (3, 2, 5), so the minimum
    // never exceeds the maximum whichever way the line runs.
    float lo[3] = {end[0], end[1], end[2]};
    float hi[3] = {end[0], end[1], end[2]};
    for (int i = 0; i < 3; ++i) {
        if (lo[i] > start[i])
            lo[i] = start[i];
        if (hi[i] < start[i])
            hi[i] = start[i];
    }
    box->getMinimumPoint()->setValues(lo, 3);
    box->getMaximumPoint()->setValues(hi, 3);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cLine, ZEB_FACTORY(zebGeometry::cLine), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cLine, START_POINT_PROPERTY, "start point", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cLine, END_POINT_PROPERTY, "end point", zebMath::cPoint3<float>, nullptr, nullptr)
