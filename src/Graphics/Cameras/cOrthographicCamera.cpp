/*
 * Keeps an orthographic camera's aspect ratio in step with its integer dimensions and builds the
 * projection from both. The camera listens to the dimensions object it holds, so a change of width
 * or height reaches updateAspectRatio through propertyChange, and replacing the object moves the
 * listening along with it. The projection takes the height from the dimensions and the width from
 * the aspect ratio.
 */
#include "Graphics/Cameras/cOrthographicCamera.h"

#include "Graphics/Cameras/cGLOrthographicCamera.h"

namespace zebGraphics {

cOrthographicCamera::cOrthographicCamera()
    : cCamera(nullptr, 5.0f, 0.5f, 10.0f, 1.0f)
    , mDimensions(new zebMath::cDimension2<int>(2, 2))
{
    mDimensions->addPropertyChangeListener(this);
    updateAspectRatio();
}

cOrthographicCamera::cOrthographicCamera(const cOrthographicCamera& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cCamera(other)
    , zebCore::cPropertyChangeListener()
    , mDimensions(new zebMath::cDimension2<int>(other.mDimensions->x, other.mDimensions->y))
{
    // The copy listens to its own dimensions object, so resizing one camera leaves the other
    // alone.
    mDimensions->addPropertyChangeListener(this);
    updateAspectRatio();
}

cOrthographicCamera::~cOrthographicCamera()
{
    // Has to come before the pointer is let go: dimensions still held elsewhere would otherwise go
    // on notifying a destroyed camera.
    mDimensions->removePropertyChangeListener(this);
    mDimensions = nullptr;
}

cGLGraphicsObject* cOrthographicCamera::createGLObject() const { return new cGLOrthographicCamera(); }

zebCore::cObject* cOrthographicCamera::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == DIMENSIONS_PROPERTY)
        return mDimensions.get();
    return cCamera::getPropertyValue(property);
}

bool cOrthographicCamera::assign(const cCamera* other)
{
    const auto* orthographic = dynamic_cast<const cOrthographicCamera*>(other);
    if (orthographic == nullptr || !cCamera::assign(other))
        return false;
    const int values[2] = {orthographic->mDimensions->x, orthographic->mDimensions->y};
    // Writes into the object already held, so the camera stays registered with it.
    mDimensions->setValues(values, 2);
    return true;
}

bool cOrthographicCamera::setDimensions(zebMath::cDimension2<int>* dimensions)
{
    if (dimensions == nullptr)
        return false;
    if (dimensions != mDimensions.get()) {
        mDimensions->removePropertyChangeListener(this);
        // Keeps the former dimensions alive until the event that names them as the old value has
        // been fired.
        zebTypes::tPointer<zebMath::cDimension2<int>> old(mDimensions.get());
        mDimensions = dimensions;
        mDimensions->addPropertyChangeListener(this);
        firePropertyChange(DIMENSIONS_PROPERTY, old.get(), dimensions);
    }
    updateAspectRatio();
    return true;
}

void cOrthographicCamera::updateAspectRatio()
{
    const int width = mDimensions->x;
    const int height = mDimensions->y;
    // With a side of 0 the former ratio stays. Dividing as floats keeps the fraction: 3 by 2 gives
    // 1.5, where integers would give 1.
    if (width != 0 && height != 0)
        getAspectRatio()->set(static_cast<float>(width) / static_cast<float>(height));
}

void cOrthographicCamera::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getSource() == mDimensions.get())
        updateAspectRatio();
}

zebMath::cTransform<float>* cOrthographicCamera::getProjectionTransform() const
{
    const float halfHeight = static_cast<float>(mDimensions->y) * 0.5f;
    const float halfWidth = getAspectRatio()->get() * halfHeight;
    const float n = getNearDistance()->get();
    const float f = getFarDistance()->get();
    zebMath::Matrix4<float> p;
    p(0, 0) = 1.0f / halfWidth;
    p(1, 1) = 1.0f / halfHeight;
    // Maps near to -1 and far to 1: with 0.5 and 10 the two entries are about -0.2105 and -1.1053,
    // so z = -0.5 gives -1 and z = -10 gives 1.
    p(2, 2) = -2.0f / (f - n);
    p(2, 3) = -(f + n) / (f - n);
    return createPostProjected(p);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cOrthographicCamera, ZEB_FACTORY(zebGraphics::cOrthographicCamera), zebGraphics::cCamera,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebGraphics::cOrthographicCamera, DIMENSIONS_PROPERTY, "dimensions", zebMath::cDimension2<int>,
                    nullptr, nullptr)
