#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace Pelorin {

// The kinds of view template, the arrangements of the main window's areas: each with the
// picture that stands for it in the toolbar's template chooser and the number of its localised
// name (-1: none). Compared by identity.
class cViewTemplateType : public zebCore::cEnumeration<cViewTemplateType>
{
public:
    ZEB_DECLARE_CLASS(cViewTemplateType)

    static tConstant FULL_VIEW;
    static tConstant ATLAS_VIEW;
    static tConstant CLASSIC_VIEW;
    static tConstant CROSS_SECTION_VIEW;
    static tConstant THREE_D_VIEW;
    static tConstant TOUCH_VIEW;

    ~cViewTemplateType() override;

    // The first kind whose display name equals the text exactly (case counts), or null.
    static const cViewTemplateType* forName(const zebCore::cStringBase& name);
    // The kind whose layout shows that set of areas (for saved states that kept the areas'
    // visibility instead of a kind): with the control area, FULL_VIEW for all three cross
    // sections, CLASSIC_VIEW for one or two, THREE_D_VIEW for none; without it, ATLAS_VIEW for
    // all three, CROSS_SECTION_VIEW otherwise.
    static const cViewTemplateType* fromVisibleAreas(const bool& control, const bool& axial, const bool& coronal,
                                                     const bool& sagittal);

    const zebCore::cString* getImageName() const { return mImageName.get(); }
    int getTextId() const { return mTextId; }

private:
    cViewTemplateType(const zebCore::cStringBase& name, const char* imageName, int textId);

    zebTypes::tPointer<zebCore::cString> mImageName;
    int mTextId;
};

} // namespace Pelorin
