#include "Pelorin/Areas/cViewType.h"

#include "Core/Text/cString.h"

namespace Pelorin {

const cViewType* cViewType::forName(const zebCore::cStringBase& name)
{
    const auto* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cViewType* type = values->get(i); type != nullptr && type->getName()->equals(zebCore::cString(name)))
            return type;
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewType, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cViewType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, CONTROL_AREA_VIEW, "control")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, DISSECTION_AREA_VIEW, "dissection")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, AXIAL_CROSS_SECTION_AREA_VIEW, "axial")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, CORONAL_CROSS_SECTION_AREA_VIEW, "coronal")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, SAGITTAL_CROSS_SECTION_AREA_VIEW, "sagittal")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, OBLIQUE_CROSS_SECTION_AREA_VIEW, "oblique")
