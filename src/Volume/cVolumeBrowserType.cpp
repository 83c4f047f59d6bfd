/*
 * Defines the four cut constants and works out, for each axis-aligned one, the size and display
 * scale of its slice image. Types are compared by identity with the constants, so null and the
 * oblique type both fall through to the neutral result.
 */
#include "Volume/cVolumeBrowserType.h"

#include <algorithm>

namespace zebImaging {

cVolumeBrowserType::cVolumeBrowserType(const zebCore::cStringBase& name, int axis, int x, int y, int z)
    : cEnumeration(name)
    , mAxis(axis)
    , mNormal(new zebMath::cTuple3<int>(x, y, z))
{
}

zebMath::cDimension2<int> cVolumeBrowserType::getImageDimension(const cVolumeBrowserType* type,
                                                                const zebMath::cTuple3<int>& d)
{
    if (type == AXIAL.get())
        return zebMath::cDimension2<int>(d.x, d.y);
    if (type == SAGITTAL.get())
        return zebMath::cDimension2<int>(d.y, d.z);
    if (type == CORONAL.get())
        return zebMath::cDimension2<int>(d.x, d.z);
    return zebMath::cDimension2<int>(0, 0);
}

zebMath::cTuple2<float> cVolumeBrowserType::getImageScale(const cVolumeBrowserType* type,
                                                          const zebMath::cVector3<float>& s, bool invert)
{
    // Each component must be above zero, since the smallest is the divisor. Scale (0.5, 0.5, 2)
    // becomes (1, 1, 4), so a sagittal slice gets (1, 4), or (1, 0.25) when inverted.
    const float m = std::min({s.x, s.y, s.z});
    float r[3] = {s.x / m, s.y / m, s.z / m};
    if (invert)
        for (float& v : r)
            v = 1.0f / v;
    if (type == AXIAL.get())
        return zebMath::cTuple2<float>(r[0], r[1]);
    if (type == SAGITTAL.get())
        return zebMath::cTuple2<float>(r[1], r[2]);
    if (type == CORONAL.get())
        return zebMath::cTuple2<float>(r[0], r[2]);
    return zebMath::cTuple2<float>(1.0f, 1.0f);
}

} // namespace zebImaging

// After the name come the axis and its unit vector, which must agree. The -1 of the oblique type
// is what makes cVolume::createSliceRange return null for it.
ZEB_DEFINE_CLASS(zebImaging::cVolumeBrowserType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebImaging::cVolumeBrowserType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cVolumeBrowserType, AXIAL, "Axial", 2, 0, 0, 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cVolumeBrowserType, CORONAL, "Coronal", 1, 0, 1, 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cVolumeBrowserType, SAGITTAL, "Sagittal", 0, 1, 0, 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cVolumeBrowserType, OBLIQUE, "Oblique", -1, 0, 0, 0)
