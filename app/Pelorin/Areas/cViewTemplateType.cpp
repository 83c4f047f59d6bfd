/*
 * Defines the template kinds and two ways to find one: by exact name, or by deriving it from which
 * areas were visible.
 */
#include "Pelorin/Areas/cViewTemplateType.h"

#include "Pelorin/Shell/ExactNames.h"

namespace Pelorin {

cViewTemplateType::cViewTemplateType(const zebCore::cStringBase& name, const char* imageName, int textId)
    : cEnumeration(name)
    , mImageName(new zebCore::cString(imageName))
    , mTextId(textId)
{
}

cViewTemplateType::~cViewTemplateType() = default;

const cViewTemplateType* cViewTemplateType::forName(const zebCore::cStringBase& name)
{
    return findByExactName<cViewTemplateType>(name);
}

// TOUCH_VIEW is never the answer. With control and only axial shown, all is false and any is true,
// which gives CLASSIC_VIEW.
const cViewTemplateType* cViewTemplateType::fromVisibleAreas(const bool& control, const bool& axial,
                                                             const bool& coronal, const bool& sagittal)
{
    const bool all = axial && coronal && sagittal;
    const bool any = axial || coronal || sagittal;
    if (control)
        return all ? FULL_VIEW.get() : any ? CLASSIC_VIEW.get() : THREE_D_VIEW.get();
    // Here any is not consulted: without the control area, no cross section at all gives
    // CROSS_SECTION_VIEW just as one or two do.
    return all ? ATLAS_VIEW.get() : CROSS_SECTION_VIEW.get();
}

} // namespace Pelorin

// The values after each constant follow the constructor's order: name, image name, text number.
// forName searches by the name, so changing one stops texts that hold the old name from being
// found.
ZEB_DEFINE_CLASS(Pelorin::cViewTemplateType, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cViewTemplateType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, FULL_VIEW, "full", "fullView", 374)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, ATLAS_VIEW, "atlas", "atlasView", 375)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, CLASSIC_VIEW, "classic", "classicView", 376)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, CROSS_SECTION_VIEW, "crossSection", "crossSectionView", 377)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, THREE_D_VIEW, "3d", "3dView", 378)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cViewTemplateType, TOUCH_VIEW, "touch", "touchView", -1)
