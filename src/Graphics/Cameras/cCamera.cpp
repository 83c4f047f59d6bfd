#include "Graphics/Cameras/cCamera.h"

#include <cmath>

#include "Math/Matrices/Matrix.h"
#include "Math/Matrices/Quaternion.h"

namespace zebGraphics {

namespace {

bool normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0f || !std::isfinite(length))
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

void cross(const float a[3], const float b[3], float out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

cCamera::cCamera()
    : mPosition(new zebMath::cPoint3<float>(0, 0, 0))
    , mOrientation(new zebMath::cQuaternion<float>(0, 0, 0, 1))
    , mNearDistance(new zebCore::cNumber<float>(1.0f))
    , mFarDistance(new zebCore::cNumber<float>(100.0f))
    , mAspectRatio(new zebCore::cNumber<float>(1.0f))
{
}

cCamera::~cCamera() = default;

void cCamera::setLookAt(const zebMath::Vector3<float>& position, const zebMath::Vector3<float>& target,
                        const zebMath::Vector3<float>& up)
{
    const float values[3] = {position.x, position.y, position.z};
    mPosition->setValues(values, 3);
    // The camera's z axis points back from the target, x to the right, y up.
    float z[3] = {position.x - target.x, position.y - target.y, position.z - target.z};
    const float upward[3] = {up.x, up.y, up.z};
    float x[3];
    cross(upward, z, x);
    if (!normalise(z) || !normalise(x))
        return;
    float y[3];
    cross(z, x, y);
    zebMath::Matrix4<float> rotation;
    for (int row = 0; row < 3; ++row) {
        rotation(row, 0) = x[row];
        rotation(row, 1) = y[row];
        rotation(row, 2) = z[row];
    }
    const zebMath::Quaternion<float> q = zebMath::Quaternion<float>::fromRotationMatrix(rotation);
    mOrientation->setValues(&q.x, 4);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cCamera, ZEB_FACTORY(zebGraphics::cCamera), zebCore::cEventProducer)
