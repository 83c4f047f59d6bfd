/*
 * Holds the values a scene was rendered with and turns them into a camera object or into matrices
 * between volume, world and image coordinates. Setters and generic property access fill the same
 * members, and copying is a combine with one object as both sources. Transforms to the image go
 * through imageMatrix, which needs a full set of camera values; the inverse ones invert a freshly
 * made forward transform. Matrices are computed anew at each call, but the camera is built once,
 * so values must be set before getCamera is first called.
 */
#include "Datasets/Scenes/cRenderParameters.h"

#include <cmath>

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/CopyOf.h"

namespace zebImaging {

using zebCore::copyOf;
using zebCore::collectionDetail::castElement;
using zebMath::Matrix4;
using tSetter = zebCore::cEventProducer;

namespace {

// Copies even when the primary supplies the value, so the receiver shares no object with either
// source. If both lack it, the null result clears the receiver's member.
template <class T>
T* firstOf(const T* primary, const T* secondary)
{
    return copyOf(primary != nullptr ? primary : secondary);
}

float length(const float v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Works in place. A zero vector stays zero instead of turning into NaNs.
void normalise(float v[3])
{
    const float l = length(v);
    if (l != 0.0f)
        for (int i = 0; i < 3; ++i)
            v[i] /= l;
}

// Right-handed: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). The output must not be one of the inputs,
// since later lines read them again.
void cross(const float a[3], const float b[3], float out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Changes and returns the very object it is given, so callers pass only a transform they have just
// created, not a held member. Null passes through, which carries a missing input to the caller.
zebMath::cTransform<float>* inverted(zebMath::cTransform<float>* transform)
{
    if (transform == nullptr)
        return nullptr;
    Matrix4<float> matrix = transform->getMatrix();
    matrix.invert();
    transform->setMatrix(matrix);
    return transform;
}

} // namespace

// The scale must exist from the start, because its setter refuses null.
cRenderParameters::cRenderParameters()
    : mScale(new zebCore::cNumber<float>(1.0f))
{
}

// The scale is still null here and gets its object from copyFrom, which relies on the source
// having one.
cRenderParameters::cRenderParameters(const cRenderParameters& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
{
    copyFrom(other);
}

cRenderParameters::~cRenderParameters() = default;

bool cRenderParameters::setDimension(zebMath::cDimension2<int>* dimension)
{
    return tSetter::setObjectProperty(this, DIMENSION_PROPERTY, mDimension, dimension);
}

bool cRenderParameters::setScale(zebCore::cNumber<float>* scale)
{
    return tSetter::setNonNullObjectProperty(this, SCALE_PROPERTY, mScale, scale);
}

bool cRenderParameters::setVolumeTransform(zebMath::cTransform<float>* transform)
{
    return tSetter::setObjectProperty(this, VOLUME_TRANSFORM_PROPERTY, mVolumeTransform, transform);
}

bool cRenderParameters::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    return tSetter::setObjectProperty(this, BOUNDING_BOX_PROPERTY, mBoundingBox, box);
}

bool cRenderParameters::setNearPlane(zebCore::cNumber<float>* nearPlane)
{
    return tSetter::setObjectProperty(this, NEAR_PLANE_PROPERTY, mNearPlane, nearPlane);
}

bool cRenderParameters::setFarPlane(zebCore::cNumber<float>* farPlane)
{
    return tSetter::setObjectProperty(this, FAR_PLANE_PROPERTY, mFarPlane, farPlane);
}

// Stays in degrees here; imageMatrix and getCamera each convert it to radians themselves.
bool cRenderParameters::setFieldOfView(zebCore::cNumber<float>* fieldOfView)
{
    return tSetter::setObjectProperty(this, FIELD_OF_VIEW_PROPERTY, mFieldOfView, fieldOfView);
}

bool cRenderParameters::setEye(zebMath::cPoint3<float>* eye)
{
    return tSetter::setObjectProperty(this, EYE_PROPERTY, mEye, eye);
}

bool cRenderParameters::setTarget(zebMath::cPoint3<float>* target)
{
    return tSetter::setObjectProperty(this, TARGET_PROPERTY, mTarget, target);
}

// Needs neither unit length nor a right angle to the view direction, since imageMatrix rebuilds
// the upright axis. It must not be parallel to that direction, or the side axis becomes zero.
bool cRenderParameters::setUp(zebMath::cVector3<float>* up)
{
    return tSetter::setObjectProperty(this, UP_PROPERTY, mUp, up);
}

void cRenderParameters::copyFrom(const cRenderParameters& other)
{
    combine(other, other);
}

// Each copy is made before the setter replaces the member, so this object may itself be the
// primary or the secondary. Values are chosen one by one: the result can have the primary's eye
// and the secondary's target.
void cRenderParameters::combine(const cRenderParameters& primary, const cRenderParameters& secondary)
{
    setDimension(firstOf(primary.mDimension.get(), secondary.mDimension.get()));
    const zebCore::cNumber<float>* primaryScale = primary.mScale.get();
    // Primary 1 and secondary 2 give 2; primary 3 and secondary 2 give 3. A primary therefore
    // cannot force a scale of 1.
    const bool primaryCounts = primaryScale != nullptr && !(primaryScale->get() == 1.0f);
    setScale(copyOf(primaryCounts ? primaryScale : secondary.mScale.get()));
    setVolumeTransform(firstOf(primary.mVolumeTransform.get(), secondary.mVolumeTransform.get()));
    setBoundingBox(firstOf(primary.mBoundingBox.get(), secondary.mBoundingBox.get()));
    setNearPlane(firstOf(primary.mNearPlane.get(), secondary.mNearPlane.get()));
    setFarPlane(firstOf(primary.mFarPlane.get(), secondary.mFarPlane.get()));
    setFieldOfView(firstOf(primary.mFieldOfView.get(), secondary.mFieldOfView.get()));
    setEye(firstOf(primary.mEye.get(), secondary.mEye.get()));
    setTarget(firstOf(primary.mTarget.get(), secondary.mTarget.get()));
    setUp(firstOf(primary.mUp.get(), secondary.mUp.get()));
}

// With eye (0, 0, 5), target at the origin, up (0, 1, 0), 90 degrees, planes 1 and 9 and an image
// of 800 by 400, the world origin lands at (400, 200) with depth 0.9, once mapPoint has divided by
// w. When a value is missing, the result is left untouched.
bool cRenderParameters::imageMatrix(const Matrix4<float>& volume, Matrix4<float>& result) const
{
    if (!mEye || !mTarget || !mUp || !mFarPlane || !mNearPlane || !mFieldOfView || !mDimension)
        return false;
    const float eye[3] = {mEye->x, mEye->y, mEye->z};
    const float up[3] = {mUp->x, mUp->y, mUp->z};
    // Points from the target back to the eye, so what the camera sees has negative z in its
    // coordinates.
    float f[3] = {eye[0] - mTarget->x, eye[1] - mTarget->y, eye[2] - mTarget->z};
    normalise(f);
    float s[3];
    cross(up, f, s);
    normalise(s);
    float u[3];
    cross(f, s, u);
    const float rotation[16] = {s[0], s[1], s[2], 0, u[0], u[1], u[2], 0, f[0], f[1], f[2], 0, 0, 0, 0, 1};
    const float translation[16] = {1, 0, 0, -eye[0], 0, 1, 0, -eye[1], 0, 0, 1, -eye[2], 0, 0, 0, 1};
    // The translation acts first and brings the eye to the origin; in the other order the rotated
    // eye would be shifted by an unrotated offset.
    const Matrix4<float> lookAt = Matrix4<float>(rotation) * Matrix4<float>(translation);

    const float w = static_cast<float>(mDimension->x);
    const float h = static_cast<float>(mDimension->y);
    const float n = mNearPlane->get();
    const float fa = mFarPlane->get();
    const float aspect = w / h;
    // For 90 degrees, tan 45 is 1 and c is 1; an 800 by 400 image then has an x factor of 0.5,
    // which offsets its double width.
    const float c = 1.0f / std::tan(mFieldOfView->get() * DEGREES_TO_RADIANS * 0.5f);
    const float k = 1.0f / (n - fa);
    // The last row puts -z, the distance in front of the eye, into w. After division by w, z = -n
    // becomes -1 and z = -fa becomes 1.
    const float perspective[16] = {c / aspect, 0, 0, 0, 0, c, 0, 0, 0, 0, (n + fa) * k, (2.0f * n * fa) * k,
                                   0, 0, -1, 0};
    // Takes -1..1 to 0..w, 0..h and 0..1. It can come before the division because its offsets, in
    // the last column, are multiplied by w as well.
    const float viewport[16] = {w * 0.5f, 0, 0, w * 0.5f, 0, h * 0.5f, 0, h * 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0, 1};
    result = Matrix4<float>(viewport) * (Matrix4<float>(perspective) * (lookAt * volume));
    return true;
}

zebGraphics::cPerspectiveCamera* cRenderParameters::getCamera()
{
    if (mCamera)
        return mCamera.get();
    // Made before any value is tested, so the caller gets a camera even when nothing is set,
    // unlike with the matrix methods.
    mCamera = new zebGraphics::cPerspectiveCamera();
    if (mEye && mTarget && mUp)
        mCamera->setLookAt(mEye.get(), mTarget.get(), mUp.get());
    if (mNearPlane)
        mCamera->getNearDistance()->set(mNearPlane->get());
    if (mFarPlane)
        mCamera->getFarDistance()->set(mFarPlane->get());
    if (mDimension && mDimension->x != 0 && mDimension->y != 0)
        mCamera->getAspectRatio()->set(static_cast<float>(mDimension->x) / static_cast<float>(mDimension->y));
    if (mFieldOfView)
        mCamera->getFieldOfView()->set(mFieldOfView->get() * DEGREES_TO_RADIANS);
    return mCamera.get();
}

zebMath::cTransform<float>* cRenderParameters::createVolumeTransform() const
{
    return mVolumeTransform ? new zebMath::cTransform<float>(mVolumeTransform->getMatrix()) : nullptr;
}

zebMath::cTransform<float>* cRenderParameters::createInverseVolumeTransform() const
{
    return inverted(createVolumeTransform());
}

zebMath::cTransform<float>* cRenderParameters::createWorldToImageTransform() const
{
    Matrix4<float> result;
    // The default matrix stands where the volume transform would, so the chain starts at world
    // coordinates and needs no volume transform.
    return imageMatrix(Matrix4<float>(), result) ? new zebMath::cTransform<float>(result) : nullptr;
}

zebMath::cTransform<float>* cRenderParameters::createImageToWorldTransform() const
{
    return inverted(createWorldToImageTransform());
}

zebMath::cTransform<float>* cRenderParameters::createVolumeToImageTransform() const
{
    Matrix4<float> result;
    // A missing volume transform is not taken as identity: the result is null even if the camera
    // values are complete.
    if (!mVolumeTransform || !imageMatrix(mVolumeTransform->getMatrix(), result))
        return nullptr;
    return new zebMath::cTransform<float>(result);
}

zebMath::cTransform<float>* cRenderParameters::createImageToVolumeTransform() const
{
    return inverted(createVolumeToImageTransform());
}

// With an image matrix, w is the distance in front of the eye: x = 2000 and w = 5 give pixel 400.
// A negative w, for a point behind the eye, is divided too, so such a point still gets pixel
// coordinates and callers must tell it apart themselves.
zebMath::Vector3<float> cRenderParameters::mapPoint(const Matrix4<float>& matrix, const zebMath::Vector3<float>& p)
{
    const float* a = matrix.m;
    float x = a[0] * p.x + a[1] * p.y + a[2] * p.z + a[3];
    float y = a[4] * p.x + a[5] * p.y + a[6] * p.z + a[7];
    float z = a[8] * p.x + a[9] * p.y + a[10] * p.z + a[11];
    const float w = a[12] * p.x + a[13] * p.y + a[14] * p.z + a[15];
    if (w != 1.0f && std::fabs(w) > 1e-15f) {
        x /= w;
        y /= w;
        z /= w;
    }
    return zebMath::Vector3<float>(x, y, z);
}

// Properties are matched by address. Null goes to the base first, so it cannot match a property
// pointer that is itself still null.
zebCore::cObject* cRenderParameters::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == nullptr)
        return zebCore::cObject::getPropertyValue(property);
    if (property == DIMENSION_PROPERTY)
        return mDimension.get();
    if (property == SCALE_PROPERTY)
        return mScale.get();
    if (property == VOLUME_TRANSFORM_PROPERTY)
        return mVolumeTransform.get();
    if (property == BOUNDING_BOX_PROPERTY)
        return mBoundingBox.get();
    if (property == NEAR_PLANE_PROPERTY)
        return mNearPlane.get();
    if (property == FAR_PLANE_PROPERTY)
        return mFarPlane.get();
    if (property == FIELD_OF_VIEW_PROPERTY)
        return mFieldOfView.get();
    if (property == EYE_PROPERTY)
        return mEye.get();
    if (property == TARGET_PROPERTY)
        return mTarget.get();
    if (property == UP_PROPERTY)
        return mUp.get();
    return zebCore::cObject::getPropertyValue(property);
}

// Goes through the typed setters, so their rules, such as the scale's refusal of null, hold here
// too.
bool cRenderParameters::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cObject::setPropertyValue(property, value);
    if (property == DIMENSION_PROPERTY)
        return setDimension(castElement<zebMath::cDimension2<int>*>(value));
    if (property == SCALE_PROPERTY)
        return setScale(castElement<zebCore::cNumber<float>*>(value));
    if (property == VOLUME_TRANSFORM_PROPERTY)
        return setVolumeTransform(castElement<zebMath::cTransform<float>*>(value));
    if (property == BOUNDING_BOX_PROPERTY)
        return setBoundingBox(castElement<zebGeometry::cBoundingBox*>(value));
    if (property == NEAR_PLANE_PROPERTY)
        return setNearPlane(castElement<zebCore::cNumber<float>*>(value));
    if (property == FAR_PLANE_PROPERTY)
        return setFarPlane(castElement<zebCore::cNumber<float>*>(value));
    if (property == FIELD_OF_VIEW_PROPERTY)
        return setFieldOfView(castElement<zebCore::cNumber<float>*>(value));
    if (property == EYE_PROPERTY)
        return setEye(castElement<zebMath::cPoint3<float>*>(value));
    if (property == TARGET_PROPERTY)
        return setTarget(castElement<zebMath::cPoint3<float>*>(value));
    if (property == UP_PROPERTY)
        return setUp(castElement<zebMath::cVector3<float>*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

// These stand outside the namespace and therefore spell out full names; the property pointers
// compared above are set up here.
ZEB_DEFINE_CLASS(zebImaging::cRenderParameters, ZEB_FACTORY(zebImaging::cRenderParameters), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, DIMENSION_PROPERTY, "dimension", zebMath::cDimension2<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, SCALE_PROPERTY, "scale", zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, VOLUME_TRANSFORM_PROPERTY, "volume transform",
                    zebMath::cTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, BOUNDING_BOX_PROPERTY, "bounding box", zebGeometry::cBoundingBox,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, NEAR_PLANE_PROPERTY, "near plane", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, FAR_PLANE_PROPERTY, "far plane", zebCore::cNumber<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, FIELD_OF_VIEW_PROPERTY, "field of view", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, EYE_PROPERTY, "eye", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, TARGET_PROPERTY, "target", zebMath::cPoint3<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderParameters, UP_PROPERTY, "up", zebMath::cVector3<float>, nullptr, nullptr)
