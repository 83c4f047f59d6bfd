#include "Pelorin/Dissection/cPlane.h"

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"

namespace Pelorin {

namespace {

zebCore::cString* displayNameOf(const zebImaging::cVolumeBrowserType* type)
{
    int message = -1;
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        message = 462;
    else if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        message = 394;
    else if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        message = 395;
    return message < 0 ? new zebCore::cString() : zebCore::cNativeLocalization::getLocalizedString(message);
}

} // namespace

cPlane::cPlane(const zebImaging::cVolumeBrowserType* type, zebGeometry::cBoundedPlane* boundedPlane,
               zebCore::cBoolean* valueIsAdjusting, zebMath::cColor4<float>* color, const bool& dragable,
               const bool& userConfigurable)
    : mType(type)
    , mDisplayName(displayNameOf(type))
    , mBoundedPlane(boundedPlane)
    , mValueIsAdjusting(valueIsAdjusting)
    , mColor(color)
    , mDragable(new zebCore::cBoolean(dragable))
    , mUserConfigurable(new zebCore::cBoolean(userConfigurable))
    , mOutline(new zebCore::cBoolean(true))
    , mFilled(new zebCore::cBoolean(true))
    , mAnatomy(new zebCore::cBoolean(false))
    , mClip(new zebCore::cBoolean(false))
    , mClipInvert(new zebCore::cBoolean(false))
{
    mAnatomy->addPropertyChangeListener(this);
    mClip->addVetoableChangeListener(this);
    mClipInvert->addVetoableChangeListener(this);
}

cPlane::~cPlane()
{
    mAnatomy->removePropertyChangeListener(this);
    mClip->removeVetoableChangeListener(this);
    mClipInvert->removeVetoableChangeListener(this);
}

bool cPlane::setPlaneImage(zebImaging::cImage<unsigned char>* image)
{
    setObjectProperty(this, PLANE_IMAGE_PROPERTY, mPlaneImage, image);
    return true;
}

void cPlane::setDisplayState(const bool& hidden, const bool& outline, const bool& filled, const bool& anatomy)
{
    bool values[3];
    if (anatomy)
        values[0] = false, values[1] = false, values[2] = true;
    else if (filled)
        values[0] = true, values[1] = true, values[2] = false;
    else if (outline)
        values[0] = true, values[1] = false, values[2] = false;
    else if (hidden)
        values[0] = false, values[1] = false, values[2] = false;
    else
        return;
    mOutline->set(values[0]);
    mFilled->set(values[1]);
    mAnatomy->set(values[2]);
}

bool cPlane::isVisible() const
{
    return mOutline->get() || mFilled->get() || mAnatomy->get();
}

zebMath::cColor4<float>* cPlane::getTypeColor(const zebImaging::cVolumeBrowserType* type)
{
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        return new zebMath::cColor4<float>(0, 0, 1, 1);
    if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        return new zebMath::cColor4<float>(0, 1, 0, 1);
    if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        return new zebMath::cColor4<float>(1, 0, 0, 1);
    return new zebMath::cColor4<float>(1, 1, 1, 1);
}

void cPlane::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event->getSource() == mAnatomy.get() && !mAnatomy->get()) {
        mClip->set(false);
        mClipInvert->set(false);
    }
}

bool cPlane::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    if (source != mClip.get() && source != mClipInvert.get())
        return false;
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    return value != nullptr && value->get() && !mAnatomy->get();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlane, ZEB_NO_FACTORY, zebCore::cEventProducer, zebCore::cPropertyChangeListener,
                 zebCore::cVetoableChangeListener)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, PLANE_IMAGE_PROPERTY, "plane image", zebImaging::cImage<unsigned char>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, DRAGABLE_PROPERTY, "dragable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, USER_CONFIGURABLE_PROPERTY, "user configurable", zebCore::cBoolean, nullptr,
                    nullptr)
