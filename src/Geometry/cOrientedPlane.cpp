#include "Geometry/cOrientedPlane.h"

#include <cmath>

namespace zebGeometry {

namespace {

constexpr float HALF_PI = 1.5707964f;

} // namespace

cOrientedPlane::cOrientedPlane()
    : mTransform(new zebMath::cConcatenatedTransform<float>())
{
    mTransform->getTransforms()->add(new zebMath::cComponentTransform<float>());
    mTransform->getTransforms()->add(new zebMath::cComponentTransform<float>());
}

cOrientedPlane::cOrientedPlane(const cOrientedPlane& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mTransform(new zebMath::cConcatenatedTransform<float>())
    , mParentIndex(other.mParentIndex)
    , mChildIndex(other.mChildIndex)
{
    mTransform->setMatrixFrom(other.mTransform.get());
}

cOrientedPlane::cOrientedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation)
    : cOrientedPlane()
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (orientation != nullptr)
        setChildRotation(orientation->getQuaternion());
    if (position != nullptr) {
        zebMath::Matrix4<float> matrix(child->getMatrix());
        matrix(0, 3) = position->x;
        matrix(1, 3) = position->y;
        matrix(2, 3) = position->z;
        child->setMatrix(matrix);
    }
}

cOrientedPlane::~cOrientedPlane() = default;

zebMath::cComponentTransform<float>* cOrientedPlane::getComponentTransform(const int& index) const
{
    return dynamic_cast<zebMath::cComponentTransform<float>*>(mTransform->getTransforms()->get(index));
}

bool cOrientedPlane::setParentTransformIndex(const int& index)
{
    if (index == mParentIndex)
        return true;
    mParentIndex = index;
    firePropertyChange(PARENT_TRANSFORM_PROPERTY, nullptr, getParentTransform());
    return true;
}

bool cOrientedPlane::setChildTransformIndex(const int& index)
{
    if (index == mChildIndex)
        return true;
    mChildIndex = index;
    firePropertyChange(CHILD_TRANSFORM_PROPERTY, nullptr, getChildTransform());
    return true;
}

void cOrientedPlane::set(const cOrientedPlane* other)
{
    if (other == nullptr || other == this)
        return;
    mChildIndex = other->mChildIndex;
    mParentIndex = other->mParentIndex;
    mTransform->setMatrixFrom(other->mTransform.get());
    firePropertyChange(CHILD_TRANSFORM_PROPERTY, nullptr, getChildTransform());
    firePropertyChange(PARENT_TRANSFORM_PROPERTY, nullptr, getParentTransform());
}

zebMath::Quaternion<float> cOrientedPlane::axisAngle(const float& angle, float x, float y, float z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    const float s = std::sin(angle / 2.0f);
    if (length == 0.0f)
        return zebMath::Quaternion<float>(0.0f, 0.0f, 0.0f, std::cos(angle / 2.0f));
    return zebMath::Quaternion<float>(x / length * s, y / length * s, z / length * s, std::cos(angle / 2.0f));
}

void cOrientedPlane::setChildRotation(const zebMath::Quaternion<float>& rotation)
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    zebMath::Matrix4<float> matrix(child->getMatrix());
    const zebMath::Matrix3<float> block = zebMath::Quaternion<float>::getRotationMatrix(rotation);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = block(r, c);
    child->setMatrix(matrix);
}

void cOrientedPlane::orientToXY() { setChildRotation(zebMath::Quaternion<float>()); }

void cOrientedPlane::orientToXZ() { setChildRotation(axisAngle(HALF_PI, 1, 0, 0)); }

void cOrientedPlane::orientToYZ() { setChildRotation(axisAngle(HALF_PI, 1, 0, 0) * axisAngle(HALF_PI, 0, 1, 0)); }

void cOrientedPlane::normalOfChild(float& ax, float& ay, float& az) const
{
    ax = ay = az = 0.0f;
    const zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    const zebMath::Matrix4<float>& m = child->getMatrix();
    ax = std::fabs(m(0, 2));
    ay = std::fabs(m(1, 2));
    az = std::fabs(m(2, 2));
}

bool cOrientedPlane::isOrientedToXY() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    return az > ax && az > ay;
}

bool cOrientedPlane::isOrientedToXZ() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    return ay > ax && ay > az;
}

bool cOrientedPlane::isOrientedToYZ() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    return ax > ay && ax > az;
}

zebMath::cVector3<float>* cOrientedPlane::getNormal() const
{
    const zebMath::Matrix4<float>& m = mTransform->getMatrix();
    return new zebMath::cVector3<float>(m(0, 2), m(1, 2), m(2, 2));
}

void cOrientedPlane::translateAlongNormal(const float& distance)
{
    zebMath::cComponentTransform<float>* parent = getParentTransform();
    if (parent == nullptr)
        return;
    zebTypes::tPointer<zebMath::cVector3<float>> normal(getNormal());
    const zebMath::cPoint3<float>* position = parent->getPosition();
    const zebMath::cPoint3<float> moved(position->x + distance * normal->x, position->y + distance * normal->y,
                                        position->z + distance * normal->z);
    parent->getPosition()->assign(&moved);
}

zebCore::cObject* cOrientedPlane::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == TRANSFORM_PROPERTY)
        return mTransform.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cOrientedPlane::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cOrientedPlane, ZEB_FACTORY(zebGeometry::cOrientedPlane), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, TRANSFORM_PROPERTY, "transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, CHILD_TRANSFORM_PROPERTY, "child transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, PARENT_TRANSFORM_PROPERTY, "parent transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
