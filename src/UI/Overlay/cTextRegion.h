#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cColor.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cShadow.h"
#include "UI/Layout/cAlignmentType.h"

namespace zebUI {

// A box of text drawn over a view: the text, its colours, font, alignment in its rectangle,
// line wrapping and shadow. It draws nothing itself; the GL and 2D text drawers do.
class cTextRegion : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTextRegion)
    static const zebCore::cProperty* BACKGROUND_COLOR_PROPERTY;
    static const zebCore::cProperty* BACKGROUND_OUTLINE_COLOR_PROPERTY;
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* FONT_PROPERTY;
    static const zebCore::cProperty* HORIZONTAL_TEXT_ALIGNMENT_PROPERTY;
    static const zebCore::cProperty* VERTICAL_TEXT_ALIGNMENT_PROPERTY;
    static const zebCore::cProperty* RECTANGLE_PROPERTY;
    static const zebCore::cProperty* BOTTOM_UP_PROPERTY;
    static const zebCore::cProperty* FILL_RECTANGLE_PROPERTY;
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* TEXT_COLOR_PROPERTY;
    static const zebCore::cProperty* MULTILINE_PROPERTY;
    static const zebCore::cProperty* SHADOW_PROPERTY;

    // Enabled, left and bottom aligned, rectangle (0, 0, -1, -1), text "", white, one line.
    cTextRegion();
    cTextRegion(const cHorizontalAlignmentType* horizontal, const cVerticalAlignmentType* vertical,
                const bool& bottomUp);
    // A deep copy; the alignment constants are shared.
    cTextRegion(const cTextRegion& other);
    ~cTextRegion() override;

    zebMath::cColor4<float>* getBackgroundColor() const { return mBackgroundColor.get(); }
    zebMath::cColor4<float>* getBackgroundOutlineColor() const { return mBackgroundOutlineColor.get(); }
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    cFont* getFont() const { return mFont.get(); }
    const cHorizontalAlignmentType* getHorizontalTextAlignment() const { return mHorizontal.get(); }
    const cVerticalAlignmentType* getVerticalTextAlignment() const { return mVertical.get(); }
    zebMath::cRectangle<float>* getRectangle() const { return mRectangle.get(); }
    zebCore::cBoolean* getBottomUp() const { return mBottomUp.get(); }
    zebCore::cBoolean* getFillRectangle() const { return mFillRectangle.get(); }
    zebCore::cString* getText() const { return mText.get(); }
    zebMath::cColor4<float>* getTextColor() const { return mTextColor.get(); }
    zebCore::cBoolean* getMultiline() const { return mMultiline.get(); }
    cShadow* getShadow() const { return mShadow.get(); }

    // Null accepted by the two background colours and the shadow, refused by the others.
    bool setBackgroundColor(zebMath::cColor4<float>* color);
    bool setBackgroundOutlineColor(zebMath::cColor4<float>* color);
    bool setEnabled(zebCore::cBoolean* enabled);
    bool setFont(cFont* font);
    bool setHorizontalTextAlignment(const cHorizontalAlignmentType* alignment);
    bool setVerticalTextAlignment(const cVerticalAlignmentType* alignment);
    bool setRectangle(zebMath::cRectangle<float>* rectangle);
    bool setBottomUp(zebCore::cBoolean* bottomUp);
    bool setFillRectangle(zebCore::cBoolean* fill);
    bool setText(zebCore::cString* text);
    bool setTextColor(zebMath::cColor4<float>* color);
    bool setMultiline(zebCore::cBoolean* multiline);
    bool setShadow(cShadow* shadow);

    // The lines the text takes: 0 for no or an empty text, 1 for a single-line region, else the
    // runs of text between carriage returns and line feeds (runs of those make no empty lines).
    int getLineCount() const;

    // By property record: the getters' objects; set goes through the setters, an object of
    // another class counting as null. The alignments go through the const forms.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

    // The class-wide debug switch (false from start-up): while its value is true, the text
    // drawers outline each region's rectangle, text frame and bare text.
    static zebCore::cBoolean* getDebugDrawing();

private:
    cTextRegion& operator=(const cTextRegion&) = delete;

    zebTypes::tPointer<zebMath::cColor4<float>> mBackgroundColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mBackgroundOutlineColor;
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<cFont> mFont;
    zebTypes::tPointer<const cHorizontalAlignmentType> mHorizontal;
    zebTypes::tPointer<const cVerticalAlignmentType> mVertical;
    zebTypes::tPointer<zebMath::cRectangle<float>> mRectangle;
    zebTypes::tPointer<zebCore::cBoolean> mBottomUp;
    zebTypes::tPointer<zebCore::cBoolean> mFillRectangle;
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<zebMath::cColor4<float>> mTextColor;
    zebTypes::tPointer<zebCore::cBoolean> mMultiline;
    zebTypes::tPointer<cShadow> mShadow;
};

} // namespace zebUI
