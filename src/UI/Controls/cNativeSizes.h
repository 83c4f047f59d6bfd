#pragma once

#include "Math/Tuples/cDimension.h"

namespace zebUI {

// How control peers write the size outputs they give the layout: whole pairs or one side, in
// one change each (a null tuple is left alone).
namespace cNativeSizes {

inline void set(zebMath::cDimension2<int>* size, int width, int height)
{
    if (size == nullptr)
        return;
    const int values[2] = {width, height};
    size->setValues(values, 2);
}

inline void setWidth(zebMath::cDimension2<int>* size, int width)
{
    if (size != nullptr)
        size->setValue(0, width);
}

inline void setHeight(zebMath::cDimension2<int>* size, int height)
{
    if (size != nullptr)
        size->setValue(1, height);
}

} // namespace cNativeSizes

} // namespace zebUI
