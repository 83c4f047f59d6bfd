#pragma once

#include "Math/Tuples/cColor.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebUI {

// A byte colour of a model as the kit draws it: each component n/255, in single precision.
inline zebPlatform::KitColor kitColorOf(const zebMath::cColor4<unsigned char>& color)
{
    return {double(color.x / 255.0f), double(color.y / 255.0f), double(color.z / 255.0f), double(color.w / 255.0f)};
}

} // namespace zebUI
