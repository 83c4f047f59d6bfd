#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The kinds of area of the main window: the UI manager keeps one area per kind, and saved
// view states, the menus and the areas name them through these constants, compared by
// identity. No area of the oblique kind is made.
class cViewType : public zebCore::cEnumeration<cViewType>
{
public:
    ZEB_DECLARE_CLASS(cViewType)

    static tConstant CONTROL_AREA_VIEW;
    static tConstant DISSECTION_AREA_VIEW;
    static tConstant AXIAL_CROSS_SECTION_AREA_VIEW;
    static tConstant CORONAL_CROSS_SECTION_AREA_VIEW;
    static tConstant SAGITTAL_CROSS_SECTION_AREA_VIEW;
    static tConstant OBLIQUE_CROSS_SECTION_AREA_VIEW;

    // The first kind whose display name equals the text exactly (case counts), or null.
    static const cViewType* forName(const zebCore::cStringBase& name);

private:
    explicit cViewType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
