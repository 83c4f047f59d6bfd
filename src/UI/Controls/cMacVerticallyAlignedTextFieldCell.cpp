/*
 * Centres text by shrinking and shifting the drawing rectangle, and gives the field editor that
 * same rectangle so that the text stays in place when editing starts. The mIsEditingOrSelecting
 * flag links the two: while it is set, drawingRectForBounds returns the plain rectangle.
 */
#include "UI/Controls/cMacVerticallyAlignedTextFieldCell.h"

namespace zebUI {

cMacVerticallyAlignedTextFieldCell::cMacVerticallyAlignedTextFieldCell()
{
    setBezeled(false);
    setBordered(false);
    setDrawsBackground(false);
}

void cMacVerticallyAlignedTextFieldCell::setVerticalAlignment(int alignment)
{
    mVerticalAlignment = alignment;
    changed();
}

zebPlatform::KitRect cMacVerticallyAlignedTextFieldCell::drawingRectForBounds(const zebPlatform::KitRect& bounds) const
{
    zebPlatform::KitRect r = KitTextFieldCell::drawingRectForBounds(bounds);
    if (mVerticalAlignment != CENTER || mIsEditingOrSelecting)
        return r;
    const double c = cellSizeForBounds(bounds).height;
    const float d = static_cast<float>(r.size.height - c);
    if (d > 0) {
        // A height of 30 with text 20 high gives d = 10: the height becomes 20 and the origin
        // moves by 5.
        r.size.height -= d;
        r.origin.y += d / 2;
    }
    return r;
}

void cMacVerticallyAlignedTextFieldCell::editWithFrame(const zebPlatform::KitRect& frame, zebPlatform::KitControl& view,
                                                    const std::shared_ptr<zebPlatform::KitFieldEditor>& editor,
                                                    const zebPlatform::KitEvent* event)
{
    // This must come before the flag is set, or the rectangle would not be centred. During the
    // base call the flag keeps the rectangle from being centred a second time.
    const zebPlatform::KitRect text = drawingRectForBounds(frame);
    mIsEditingOrSelecting = true;
    KitTextFieldCell::editWithFrame(text, view, editor, event);
    mIsEditingOrSelecting = false;
}

void cMacVerticallyAlignedTextFieldCell::selectWithFrame(const zebPlatform::KitRect& frame, zebPlatform::KitControl& view,
                                                      const std::shared_ptr<zebPlatform::KitFieldEditor>& editor,
                                                      int start, int length)
{
    const zebPlatform::KitRect text = drawingRectForBounds(frame);
    mIsEditingOrSelecting = true;
    KitTextFieldCell::selectWithFrame(text, view, editor, start, length);
    mIsEditingOrSelecting = false;
}

} // namespace zebUI
