#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cVector.h"

namespace zebImaging {

// The four ways a volume is cut: three axis-aligned families and the free plane. Each
// constant carries the volume axis it cuts across (0 x, 1 y, 2 z; -1 for the free plane) and
// that axis as a unit vector.
class cVolumeBrowserType : public zebCore::cEnumeration<cVolumeBrowserType>
{
public:
    ZEB_DECLARE_CLASS(cVolumeBrowserType)

    static tConstant AXIAL;
    static tConstant CORONAL;
    static tConstant SAGITTAL;
    static tConstant OBLIQUE;

    int getAxis() const { return mAxis; }
    const zebMath::cTuple3<int>* getNormal() const { return mNormal.get(); }

    // The constant whose name equals the text ignoring case, or null.
    static const cVolumeBrowserType* forName(const zebCore::cStringBase& name) { return findByName(name); }

    // The slice image size of a type: "Axial" (x, y), "Sagittal" (y, z), "Coronal" (x, z),
    // anything else (0, 0).
    static zebMath::cDimension2<int> getImageDimension(const cVolumeBrowserType* type,
                                                       const zebMath::cTuple3<int>& volumeDimension);
    // The display scale of a slice: each scale component divided by the smallest (its
    // reciprocal when invert is set), the type's pair taken; (1, 1) for other types.
    static zebMath::cTuple2<float> getImageScale(const cVolumeBrowserType* type,
                                                 const zebMath::cVector3<float>& volumeScale, bool invert);

private:
    cVolumeBrowserType(const zebCore::cStringBase& name, int axis, int x, int y, int z);

    int mAxis;
    zebTypes::tPointer<zebMath::cTuple3<int>> mNormal;
};

} // namespace zebImaging
