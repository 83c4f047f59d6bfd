#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The names of the feature flags: product switches that decide what an installation offers
// (lesson authoring and management, image export, sharing, the touch-table layout, the
// developer menu, ...). Compared by identity.
class cFeatureType : public zebCore::cEnumeration<cFeatureType>
{
public:
    ZEB_DECLARE_CLASS(cFeatureType)

    static tConstant LESSON_DEVELOPMENT;
    static tConstant ADVANCED_LESSON_DEVELOPMENT;
    static tConstant LESSON_MANAGEMENT;
    static tConstant EXPORT_IMAGES;
    static tConstant STEREO;
    static tConstant STATE_SHARING;
    static tConstant SHOW_PARENTS_IN_INDEX;
    static tConstant SAVE_OLD_LESSON_VERSIONS;
    static tConstant COMPRESSED_LESSON_SCRIPTS;
    static tConstant SHOW_LESSON_STATE_ERROR;
    static tConstant PRONUNCIATIONS;
    static tConstant MODELS;
    static tConstant DISABLE_2D_FALLBACK;
    static tConstant UPDATE_CHECK;
    static tConstant FORCE_UPDATE_CHECK;
    static tConstant DISABLE_HIDE_TEXT;
    static tConstant DEBUG_OPTIONS;
    static tConstant VIEWS_IN_TOOLBAR;
    static tConstant TABLE_GESTURES;
    static tConstant TABLE_LAYOUT;
    static tConstant VARMEL;
    static tConstant FULLSCREEN;

private:
    explicit cFeatureType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
