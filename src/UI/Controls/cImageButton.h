#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Controls/cButton.h"
#include "UI/Layout/cAlignmentType.h"

namespace zebUI {

class cImageButtonImageSet;
class cImageSet;

// A push button whose face shows pictures of an image set (up, pressed, disabled), with or
// without its bezel, its title on the side the text alignment names. The down-arrow flag and
// the spacing are kept and announced only. The button part is shared (virtual) with a toggle
// button in the image toggle button.
class cImageButton : public virtual cButton
{
public:
    ZEB_DECLARE_CLASS(cImageButton)
    static const zebCore::cProperty* DRAW_BACKGROUND_PROPERTY;
    static const zebCore::cProperty* DRAW_DOWN_ARROW_PROPERTY;
    static const zebCore::cProperty* IMAGE_SET_PROPERTY;
    static const zebCore::cProperty* TEXT_ALIGNMENT_PROPERTY;
    static const zebCore::cProperty* SPACING_PROPERTY;

    // An empty title; the action command stays empty with either form.
    cImageButton();
    explicit cImageButton(const zebCore::cStringBase& text);
    ~cImageButton() override;

    zebCore::cBoolean* getDrawBackground() const { return mDrawBackground.get(); }
    zebCore::cBoolean* getDrawDownArrow() const { return mDrawDownArrow.get(); }
    cImageSet* getImageSet() const { return mImageSet.get(); }
    const cAlignmentType* getTextAlignment() const { return mTextAlignment.get(); }
    zebCore::cNumber<int>* getSpacing() const { return mSpacing.get(); }
    // The image set when it is an image button's, else null.
    cImageButtonImageSet* getImageButtonImageSet() const;

    // Null is refused.
    bool setDrawBackground(zebCore::cBoolean* draw);
    bool setDrawDownArrow(zebCore::cBoolean* draw);
    bool setSpacing(zebCore::cNumber<int>* spacing);
    // Null clears.
    bool setImageSet(cImageSet* set);
    bool setTextAlignment(const cAlignmentType* alignment);

protected:
    // The parts without a peer, for buttons that bring their own.
    cImageButton(const zebCore::cStringBase& text, const bool& createPeer);

private:
    zebTypes::tPointer<zebCore::cBoolean> mDrawBackground;
    zebTypes::tPointer<zebCore::cBoolean> mDrawDownArrow;
    zebTypes::tPointer<cImageSet> mImageSet;
    zebTypes::tPointer<const cAlignmentType> mTextAlignment;
    zebTypes::tPointer<zebCore::cNumber<int>> mSpacing;
};

} // namespace zebUI
