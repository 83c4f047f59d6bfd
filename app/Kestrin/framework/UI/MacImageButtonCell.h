#pragma once

#include <map>
#include <memory>

#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTextField.h"
#include "UI/Controls/cImageSet.h"

namespace zebCore {
class cEnumerationBase;
}

namespace zebUI {

class cImageButtonImageSet;
class cImageToggleButtonImageSet;

// A table cell that draws the image set's picture of the state it is in, centred at its own
// size: disabled, pressed, under the pointer, else up. Without a set or a picture it draws as
// a plain button cell. The set is held.
class MacImageButtonCell : public zebPlatform::KitButtonCell
{
public:
    explicit MacImageButtonCell(cImageButtonImageSet* imageSet);

    cImageButtonImageSet* imageSet() const { return mImageSet.get(); }
    bool isMouseOver() const { return mMouseOver; }
    // The pointer entered (only an enabled cell shows it) or left the cell.
    void mouseEntered();
    void mouseExited();
    // The picture the state would draw now, and of a state of the set (kept once made).
    std::shared_ptr<const zebPlatform::KitPicture> imageForState() const;
    std::shared_ptr<const zebPlatform::KitPicture> pictureFor(const zebCore::cEnumerationBase* state) const;

    void drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                       zebPlatform::KitControl& view) override;

private:
    zebTypes::tPointer<cImageButtonImageSet> mImageSet;
    bool mMouseOver = false;
    mutable std::map<const zebCore::cEnumerationBase*, std::shared_ptr<const zebPlatform::KitPicture>> mPictures;
};

// A check-box cell that draws the toggle image set's picture of its check state (off, on,
// mixed) as it is enabled, pressed or under the pointer. The set is held.
class MacImageToggleButtonCell : public zebPlatform::KitButtonCell
{
public:
    explicit MacImageToggleButtonCell(cImageToggleButtonImageSet* imageSet);

    cImageToggleButtonImageSet* imageSet() const { return mImageSet.get(); }
    bool isMouseOver() const { return mMouseOver; }
    void setMouseOver(bool over) { mMouseOver = over; }
    // The state's entry of the set, null without a set or for another state than off, on
    // and mixed.
    const zebCore::cEnumerationBase* imageForState(int state, bool down, bool mouseOver, bool enabled) const;
    std::shared_ptr<const zebPlatform::KitPicture> pictureFor(const zebCore::cEnumerationBase* state) const;

    void drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                       zebPlatform::KitControl& view) override;

private:
    zebTypes::tPointer<cImageToggleButtonImageSet> mImageSet;
    bool mMouseOver = false;
    mutable std::map<const zebCore::cEnumerationBase*, std::shared_ptr<const zebPlatform::KitPicture>> mPictures;
};

// A text cell of a table whose line sits at the top, the middle or the bottom of the row.
class KTVerticallyAlignedTextFieldCell : public zebPlatform::KitTextFieldCell
{
public:
    enum
    {
        TOP = 0,
        CENTER = 1,
        BOTTOM = 2,
    };

    KTVerticallyAlignedTextFieldCell();

    int verticalAlignment() const { return mVerticalAlignment; }
    void setVerticalAlignment(int alignment) { mVerticalAlignment = alignment; }
    // The frame the text takes in a row's frame (cells draw with y up).
    zebPlatform::KitRect textFrame(const zebPlatform::KitRect& frame) const;

    void drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                       zebPlatform::KitControl& view) override;

private:
    int mVerticalAlignment = TOP;
};

} // namespace zebUI
