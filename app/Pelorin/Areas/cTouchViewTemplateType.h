#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The layouts of the touch templates (feature TABLE_LAYOUT): which of the cross sections, the
// dissection area and the control area each shows, with the number of its localised name.
// Compared by identity.
class cTouchViewTemplateType : public zebCore::cEnumeration<cTouchViewTemplateType>
{
public:
    ZEB_DECLARE_CLASS(cTouchViewTemplateType)

    static tConstant TOUCH_VIEW_ALL;
    static tConstant TOUCH_VIEW_MPR_3D;
    static tConstant TOUCH_VIEW_3D_LESSON;
    static tConstant TOUCH_VIEW_MPR_LESSON;
    static tConstant TOUCH_VIEW_3D;
    static tConstant TOUCH_VIEW_MPR;
    static tConstant TOUCH_VIEW_LESSON;

    // The layout whose name equals the text ignoring case, or null (saved view states).
    static const cTouchViewTemplateType* valueOf(const zebCore::cStringBase& name) { return findByName(name); }

    int getTextId() const { return mTextId; }
    bool showsMPR() const { return mShowsMPR; }
    bool shows3D() const { return mShows3D; }
    bool showsLesson() const { return mShowsLesson; }

private:
    cTouchViewTemplateType(const zebCore::cStringBase& name, int textId, bool mpr, bool threeD, bool lesson)
        : cEnumeration(name)
        , mTextId(textId)
        , mShowsMPR(mpr)
        , mShows3D(threeD)
        , mShowsLesson(lesson)
    {
    }

    int mTextId;
    bool mShowsMPR;
    bool mShows3D;
    bool mShowsLesson;
};

} // namespace Pelorin
