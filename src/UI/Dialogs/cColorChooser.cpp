/*
 * Holds what a colour choice needs, namely the alpha flag, an optional named palette and the
 * colour object to be written, and leaves showing the panel to its native peer. The setters only
 * swap the held object, so nobody is notified of a replacement.
 */
#include "UI/Dialogs/cColorChooser.h"

#include "UI/Dialogs/cNativeColorChooser.h"

namespace zebUI {

// The peer is the last member declared and so the last one built: the other members are already
// initialized when it receives this.
cColorChooser::cColorChooser()
    : mAlphaEnabled(new zebCore::cBoolean(true))
    , mNativeColorChooser(new cNativeColorChooser(this))
{
}

cColorChooser::~cColorChooser() = default;

bool cColorChooser::setAlphaEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    mAlphaEnabled = enabled;
    return true;
}

bool cColorChooser::setAvailableColors(tColorMap* colors)
{
    // Null is accepted and removes the palette; the name and the current colour can be cleared the
    // same way.
    mAvailableColors = colors;
    return true;
}

bool cColorChooser::setAvailableColorsPaletteName(zebCore::cString* name)
{
    mPaletteName = name;
    return true;
}

bool cColorChooser::setCurrentColor(zebMath::cColor4<float>* color)
{
    mCurrentColor = color;
    return true;
}

void cColorChooser::show()
{
    mNativeColorChooser->show();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cColorChooser, ZEB_FACTORY(zebUI::cColorChooser), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebUI::cColorChooser, ALPHA_ENABLED_PROPERTY, "alpha enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cColorChooser, AVAILABLE_COLORS_PROPERTY, "available colors",
                    zebUI::cColorChooser::tColorMap, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cColorChooser, AVAILABLE_COLORS_PALETTE_NAME_PROPERTY, "available colors palette name",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cColorChooser, CURRENT_COLOR_PROPERTY, "current color", zebMath::cColor4<float>, nullptr,
                    nullptr)
