#pragma once

#include "Core/Collections/cMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cColor.h"

namespace zebUI {

class cNativeColorChooser;

// Lets the user pick a colour in the program's shared colour panel and writes it into a colour
// object of the program (the current colour, whose components change in place). It says
// whether alpha can be edited and may offer a named palette of available colours. Its setters
// store the object and fire nothing. Main thread only.
class cColorChooser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cColorChooser)
    static const zebCore::cProperty* ALPHA_ENABLED_PROPERTY;
    static const zebCore::cProperty* AVAILABLE_COLORS_PROPERTY;
    static const zebCore::cProperty* AVAILABLE_COLORS_PALETTE_NAME_PROPERTY;
    static const zebCore::cProperty* CURRENT_COLOR_PROPERTY;

    using tColorMap = zebCore::cMap<zebCore::cString*, zebMath::cColor4<float>*>;

    // Alpha enabled, no palette, no current colour; with its peer.
    cColorChooser();
    ~cColorChooser() override;

    zebCore::cBoolean* getAlphaEnabled() const { return mAlphaEnabled.get(); }
    // Null is refused (false).
    bool setAlphaEnabled(zebCore::cBoolean* enabled);
    // Colour names to colours, offered as a palette that cannot be edited.
    tColorMap* getAvailableColors() const { return mAvailableColors.get(); }
    bool setAvailableColors(tColorMap* colors);
    zebCore::cString* getAvailableColorsPaletteName() const { return mPaletteName.get(); }
    bool setAvailableColorsPaletteName(zebCore::cString* name);
    zebMath::cColor4<float>* getCurrentColor() const { return mCurrentColor.get(); }
    bool setCurrentColor(zebMath::cColor4<float>* color);
    cNativeColorChooser* getNativeColorChooser() const { return mNativeColorChooser.get(); }

    // Shows the panel through the peer.
    void show();

private:
    zebTypes::tPointer<zebCore::cBoolean> mAlphaEnabled;
    zebTypes::tPointer<tColorMap> mAvailableColors;
    zebTypes::tPointer<zebCore::cString> mPaletteName;
    zebTypes::tPointer<zebMath::cColor4<float>> mCurrentColor;
    zebTypes::tPointer<cNativeColorChooser> mNativeColorChooser;
};

} // namespace zebUI
