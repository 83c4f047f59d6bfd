#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cComponent.h"
#include "UI/Layout/cAlignmentType.h"

namespace zebUI {

// A component that shows one text: its alignments, colour (0 to 255 a channel) and whether
// its background is transparent, it wraps, or it is embossed. Its peer draws it.
class cLabel : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cLabel)
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* HORIZONTAL_TEXT_ALIGNMENT_PROPERTY;
    static const zebCore::cProperty* VERTICAL_TEXT_ALIGNMENT_PROPERTY;
    static const zebCore::cProperty* TRANSPARENT_BACKGROUND_ENABLED_PROPERTY;
    static const zebCore::cProperty* TEXT_COLOR_PROPERTY;
    static const zebCore::cProperty* TEXT_WRAP_ENABLED_PROPERTY;
    static const zebCore::cProperty* EMBOSSED_PROPERTY;

    // An empty text, left and bottom aligned, black, opaque, not wrapping, not embossed.
    cLabel();
    explicit cLabel(const zebCore::cString& text);
    ~cLabel() override;

    zebCore::cString* getText() const { return mText.get(); }
    const cHorizontalAlignmentType* getHorizontalTextAlignment() const { return mHorizontal.get(); }
    const cVerticalAlignmentType* getVerticalTextAlignment() const { return mVertical.get(); }
    zebCore::cBoolean* getTransparentBackgroundEnabled() const { return mTransparentBackground.get(); }
    zebMath::cColor3<int>* getTextColor() const { return mTextColor.get(); }
    zebCore::cBoolean* getTextWrapEnabled() const { return mTextWrap.get(); }
    zebCore::cBoolean* getEmbossed() const { return mEmbossed.get(); }

    // Null is refused (false); the object held already fires nothing.
    bool setText(zebCore::cString* text);
    bool setHorizontalTextAlignment(const cHorizontalAlignmentType* alignment);
    bool setVerticalTextAlignment(const cVerticalAlignmentType* alignment);
    bool setTransparentBackgroundEnabled(zebCore::cBoolean* enabled);
    bool setTextColor(zebMath::cColor3<int>* color);
    bool setTextWrapEnabled(zebCore::cBoolean* enabled);
    bool setEmbossed(zebCore::cBoolean* embossed);

private:
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<const cHorizontalAlignmentType> mHorizontal;
    zebTypes::tPointer<const cVerticalAlignmentType> mVertical;
    zebTypes::tPointer<zebCore::cBoolean> mTransparentBackground;
    zebTypes::tPointer<zebMath::cColor3<int>> mTextColor;
    zebTypes::tPointer<zebCore::cBoolean> mTextWrap;
    zebTypes::tPointer<zebCore::cBoolean> mEmbossed;
};

} // namespace zebUI
