/*
 * Pairs a colour volume with a label volume and checks that each suits its role. The setters only
 * store a volume; the checks happen in readHeaders, which therefore has to run after both are set
 * and again when one is replaced. A volume in the wrong role is disabled, while two that merely
 * differ in size or scale stay in use with a warning.
 */
#include "Volume/cVolumeDataset.h"

#include "Imaging/Color/cColorSpace.h"
#include "Volume/cVolume.h"

namespace zebImaging {

cVolumeDataset::cVolumeDataset() = default;
cVolumeDataset::~cVolumeDataset() = default;

void cVolumeDataset::setColorVolume(cVolume* volume)
{
    zebCore::cEventProducer::setObjectProperty(this, COLOR_VOLUME_PROPERTY, mColorVolume, volume);
}

void cVolumeDataset::setIdentifiableObjectVolume(cVolume* volume)
{
    zebCore::cEventProducer::setObjectProperty(this, IDENTIFIABLE_OBJECT_VOLUME_PROPERTY, mIdentifiableObjectVolume,
                                               volume);
}

// Either volume may be missing, and the one present is still checked for its role.
void cVolumeDataset::readHeaders()
{
    cVolume* color = mColorVolume.get();
    cVolume* labels = mIdentifiableObjectVolume.get();
    // A 2-byte volume in the colour role would overflow 1-byte colour pixels where slices are
    // written straight into images: such a volume is refused.
    if (color != nullptr && color->readHeader() &&
        (color->getColorSpace() != cColorSpace::RGB_COLOR_SPACE.get() || color->getBytesPerVoxel() != 3))
        color->disable("a colour volume is needed here");
    // readHeader is tested first, so a file that failed to load, and was reported then, is not
    // reported a second time for its role.
    if (labels != nullptr && labels->readHeader() &&
        (labels->getColorSpace() != cColorSpace::G_COLOR_SPACE.get() || labels->getBytesPerVoxel() != 2))
        labels->disable("a label volume is needed here");
    // A volume disabled above is no longer readable, so its zeroed dimension never causes a
    // misleading warning about size.
    if (color == nullptr || labels == nullptr || !color->isReadable() || !labels->isReadable())
        return;
    const zebMath::cDimension3<int>& a = color->getDimension();
    const zebMath::cDimension3<int>& b = labels->getDimension();
    const zebMath::cVector3<float>* s = color->getScale();
    const zebMath::cVector3<float>* t = labels->getScale();
    // Scales must match exactly, with no tolerance. Offsets are not compared.
    if (a.x != b.x || a.y != b.y || a.z != b.z || s->x != t->x || s->y != t->y || s->z != t->z)
        labels->fireWarning(zebCore::cString("The volumes \"" + color->getLocationText() + "\" and \"" +
                                             labels->getLocationText() + "\" differ in size or scale."));
}

zebCore::cObject* cVolumeDataset::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == COLOR_VOLUME_PROPERTY)
        return mColorVolume.get();
    if (property == IDENTIFIABLE_OBJECT_VOLUME_PROPERTY)
        return mIdentifiableObjectVolume.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cVolumeDataset::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    auto* volume = dynamic_cast<cVolume*>(value);
    // The cast gives null both for a null value and for an object of another class. Only the
    // second is refused; a null value goes on to the setter and clears the role.
    if ((property == COLOR_VOLUME_PROPERTY || property == IDENTIFIABLE_OBJECT_VOLUME_PROPERTY) && value != nullptr &&
        volume == nullptr)
        return false;
    if (property == COLOR_VOLUME_PROPERTY) {
        setColorVolume(volume);
        return true;
    }
    if (property == IDENTIFIABLE_OBJECT_VOLUME_PROPERTY) {
        setIdentifiableObjectVolume(volume);
        return true;
    }
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cVolumeDataset, ZEB_FACTORY(zebImaging::cVolumeDataset), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cVolumeDataset, COLOR_VOLUME_PROPERTY, "color volume", zebImaging::cVolume, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cVolumeDataset, IDENTIFIABLE_OBJECT_VOLUME_PROPERTY, "identifiable object volume",
                    zebImaging::cVolume, nullptr, nullptr)
