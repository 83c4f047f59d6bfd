/*
 * Adds a width and height to an oriented plane and derives the rectangle's corners, box and
 * reversed orientations from them. The constructors create mSize and setSize refuses null, so the
 * other methods read it without a check. Position and rotation stay with cOrientedPlane:
 * getCorners reads the whole transform, while the reversed orientations change the child
 * transform, rotation first and then translation.
 */
#include "Geometry/cBoundedPlane.h"

#include "Core/Collections/cCollectionBase.h"

namespace zebGeometry {

namespace {

constexpr float QUARTER_TURN = 1.5707964f;

} // namespace

cBoundedPlane::cBoundedPlane()
    : mSize(new zebMath::cDimension2<float>())
{
}

// A size object of its own keeps the copy from being resized together with the other plane. The
// first two entries are virtual bases, default-constructed here and not copied.
cBoundedPlane::cBoundedPlane(const cBoundedPlane& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cOrientedPlane(other)
    , mSize(new zebMath::cDimension2<float>(other.mSize->x, other.mSize->y))
{
}

cBoundedPlane::cBoundedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation)
    : cOrientedPlane(position, orientation)
    , mSize(new zebMath::cDimension2<float>())
{
}

cBoundedPlane::cBoundedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation,
                             const zebMath::cDimension2<float>* size)
    : cOrientedPlane(position, orientation)
    , mSize(size != nullptr ? new zebMath::cDimension2<float>(size->x, size->y) : new zebMath::cDimension2<float>())
{
}

cBoundedPlane::~cBoundedPlane() = default;

bool cBoundedPlane::setSize(zebMath::cDimension2<float>* size)
{
    return setNonNullObjectProperty(this, SIZE_PROPERTY, mSize, size);
}

void cBoundedPlane::set(const cOrientedPlane* other)
{
    // A plain oriented plane has no size to give, so this plane keeps its own. The values go into
    // the existing size object, so pointers from getSize() stay current.
    if (other != nullptr && other->isInstanceOf(cBoundedPlane::ZEB_CLASS))
        if (const auto* bounded = dynamic_cast<const cBoundedPlane*>(other))
            mSize->assign(bounded->mSize.get());
    // The call must be qualified: an unqualified one would come back to this override without end.
    cOrientedPlane::set(other);
}

void cBoundedPlane::set(const cBoundedPlane* other)
{
    if (other != nullptr)
        mSize->assign(other->mSize.get());
    cOrientedPlane::set(other);
}

zebCore::cObject* cBoundedPlane::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == SIZE_PROPERTY)
        return mSize.get();
    return cOrientedPlane::getPropertyValue(property);
}

bool cBoundedPlane::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == SIZE_PROPERTY)
        return setSize(zebCore::collectionDetail::castElement<zebMath::cDimension2<float>*>(value));
    return cOrientedPlane::setPropertyValue(property, value);
}

cBoundingBox* cBoundedPlane::createLocalBoundingBox() const
{
    return new cBoundingBox(0.0f, 0.0f, 0.0f, mSize->x, mSize->y, 0.0f);
}

void cBoundedPlane::getCorners(zebMath::cTuple3<float>* origin, zebMath::cTuple3<float>* xCorner,
                               zebMath::cTuple3<float>* yCorner) const
{
    // The matrix's columns carry the rotation (and any scale) of the whole transform, so a
    // scaled transform gives scaled corners rather than a skewed rotation.
    const zebMath::Matrix4<float>& m = getTransform()->getMatrix();
    // Column 3 holds the translation. Without rotation or scale, a translation of (10, 20, 30) and
    // a size of 4 by 3 give the corners (10, 20, 30), (14, 20, 30) and (10, 23, 30).
    const float t[3] = {m(0, 3), m(1, 3), m(2, 3)};
    const float w = mSize->x;
    const float h = mSize->y;
    const float x[3] = {t[0] + m(0, 0) * w, t[1] + m(1, 0) * w, t[2] + m(2, 0) * w};
    const float y[3] = {t[0] + m(0, 1) * h, t[1] + m(1, 1) * h, t[2] + m(2, 1) * h};
    if (origin != nullptr)
        origin->setValues(t, 3);
    if (xCorner != nullptr)
        xCorner->setValues(x, 3);
    if (yCorner != nullptr)
        yCorner->setValues(y, 3);
}

void cBoundedPlane::setChildTranslation(int axis, float value)
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    zebMath::cTuple3<float> translation(child->getMatrix()(0, 3), child->getMatrix()(1, 3), child->getMatrix()(2, 3));
    translation.setValue(axis, value);
    // Starts from the current matrix so that the rotation and the other two translation components
    // survive.
    zebMath::Matrix4<float> matrix(child->getMatrix());
    matrix(0, 3) = translation.x;
    matrix(1, 3) = translation.y;
    matrix(2, 3) = translation.z;
    child->setMatrix(matrix);
}

void cBoundedPlane::setReversedCoronalOrientation()
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    setChildRotation(axisAngle(-QUARTER_TURN, 1, 0, 0));
    // The rotation turns the plane's y axis to -z, so the rectangle would hang below its origin;
    // raising z by the height makes up for that.
    setChildTranslation(2, child->getMatrix()(2, 3) + mSize->y);
}

void cBoundedPlane::setReversedSagittalOrientation()
{
    if (getChildTransform() == nullptr)
        return;
    setChildRotation(axisAngle(QUARTER_TURN, 1, 0, 0) * axisAngle(-QUARTER_TURN, 0, 1, 0));
    // The right-hand rotation acts first, and together the two turn the plane's x axis to -y. With
    // the origin at y = width, a width of 4 runs from y = 4 down to y = 0.
    setChildTranslation(1, mSize->x);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cBoundedPlane, ZEB_FACTORY(zebGeometry::cBoundedPlane), zebGeometry::cOrientedPlane)
ZEB_DEFINE_PROPERTY(zebGeometry::cBoundedPlane, SIZE_PROPERTY, "size", zebMath::cDimension2<float>, nullptr, nullptr)
