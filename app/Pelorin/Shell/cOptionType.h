#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The keys of the application's options: user and run-time settings shared by the whole
// program (identification text, sides of structures, the cross sections' shared zoom and
// location, what the OpenGL probe found, the web services address, developer switches).
// Compared by identity.
class cOptionType : public zebCore::cEnumeration<cOptionType>
{
public:
    ZEB_DECLARE_CLASS(cOptionType)

    static tConstant IDENTIFICATION_TEXT_ENABLED;
    static tConstant IDENTIFICATION_TEXT_FONT;
    static tConstant TEXT_BACKGROUND_COLOR;
    static tConstant TEXT_BACKGROUND_BORDER_COLOR;
    static tConstant LESSON_DEVELOPMENT_ENABLED;
    static tConstant IS_LESSON_INSTALLING;
    static tConstant LEFT_STRUCTURES_ENABLED;
    static tConstant RIGHT_STRUCTURES_ENABLED;
    static tConstant UNILATERAL_STRUCTURES_ENABLED;
    static tConstant LESSON_VIEW_SWITCHING_ENABLED;
    static tConstant CONTINUOUS_CROSS_SECTION_LOADING_ENABLED;
    static tConstant STEREO_ENABLED;
    static tConstant STEREO_SUPPORTED;
    static tConstant FULLSCREEN_ENABLED;
    static tConstant FIRST_TIME_USER;
    static tConstant GL_GRAPHICS_CAPABILITIES;
    static tConstant GL_CORE_GRAPHICS_CAPABILITIES;
    static tConstant GL_GRAPHICS_SUPPORTED;
    static tConstant GL_GRAPHICS_ENABLED;
    static tConstant CROSS_SECTION_SCALE;
    static tConstant CROSS_SECTION_MIN_SCALE;
    static tConstant CROSS_SECTION_MAX_SCALE;
    static tConstant CROSS_SECTION_SCALE_IS_ADJUSTING;
    static tConstant CROSS_SECTION_LOCATION;
    static tConstant CROSS_SECTION_LOCATION_IS_ADJUSTING;
    static tConstant AXIAL_CROSS_SECTION_LOCATION;
    static tConstant SELECTED_CROSS_SECTION_INDEX;
    static tConstant CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED;
    static tConstant SURFACE_OPACITY_OVERRIDE_ENABLED;
    static tConstant WEB_SERVICES_DOMAIN;
    static tConstant DEFAULT_PLANES_HIDDEN;
    static tConstant TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED;
    static tConstant DEPTH_PEEL_LAYER_DISPLAY_ENABLED;
    static tConstant RIGHT_STEREO_VIEW_ENABLED;

private:
    explicit cOptionType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
