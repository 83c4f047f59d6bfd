/*
 * Defines the area kinds and looks one up by its exact name. The lower-case strings at the end are
 * the names that forName compares with, so a text such as "Axial" finds nothing while "axial"
 * finds its kind.
 */
#include "Pelorin/Areas/cViewType.h"

#include "Pelorin/Shell/ExactNames.h"

namespace Pelorin {

const cViewType* cViewType::forName(const zebCore::cStringBase& name)
{
    return findByExactName<cViewType>(name);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewType, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cViewType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, CONTROL_AREA_VIEW, "control")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, DISSECTION_AREA_VIEW, "dissection")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, AXIAL_CROSS_SECTION_AREA_VIEW, "axial")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, CORONAL_CROSS_SECTION_AREA_VIEW, "coronal")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, SAGITTAL_CROSS_SECTION_AREA_VIEW, "sagittal")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewType, OBLIQUE_CROSS_SECTION_AREA_VIEW, "oblique")
