#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The three coordinate axes, each with its index.
class cAxis : public zebCore::cEnumeration<cAxis>
{
public:
    ZEB_DECLARE_CLASS(cAxis)
    static tConstant X_AXIS;
    static tConstant Y_AXIS;
    static tConstant Z_AXIS;

    int getIndex() const { return mIndex; }

private:
    cAxis(const zebCore::cStringBase& name, int index)
        : cEnumeration(name)
        , mIndex(index)
    {
    }

    int mIndex;
};

} // namespace zebGraphics
