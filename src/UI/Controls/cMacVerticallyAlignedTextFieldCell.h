#pragma once

#include "Platform/Kit/KitTextField.h"

namespace zebUI {

// A text field cell that can centre its text vertically in the field: 0 top, 1 center,
// 2 bottom. Bottom keeps the plain drawing rectangle, so bottom-aligned text sits at the top,
// as top-aligned text does.
class cMacVerticallyAlignedTextFieldCell : public zebPlatform::KitTextFieldCell
{
public:
    static constexpr int TOP = 0;
    static constexpr int CENTER = 1;
    static constexpr int BOTTOM = 2;

    // Neither bezeled nor bordered, drawing no background, aligned at the top.
    cMacVerticallyAlignedTextFieldCell();

    int verticalAlignment() const { return mVerticalAlignment; }
    void setVerticalAlignment(int alignment);

    // Centred: the plain rectangle shrunk to the text's height and moved up by half the rest;
    // a text as tall as the rectangle or taller, and a field editor being set up, keep it.
    zebPlatform::KitRect drawingRectForBounds(const zebPlatform::KitRect& bounds) const override;
    // The field editor covers the drawn text: its frame is the drawing rectangle of the frame.
    void editWithFrame(const zebPlatform::KitRect& frame, zebPlatform::KitControl& view,
                       const std::shared_ptr<zebPlatform::KitFieldEditor>& editor,
                       const zebPlatform::KitEvent* event) override;
    void selectWithFrame(const zebPlatform::KitRect& frame, zebPlatform::KitControl& view,
                         const std::shared_ptr<zebPlatform::KitFieldEditor>& editor, int start, int length) override;

private:
    int mVerticalAlignment = TOP;
    bool mIsEditingOrSelecting = false;
};

} // namespace zebUI
