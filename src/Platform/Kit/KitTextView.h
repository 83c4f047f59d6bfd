#pragma once

#include <string>

#include "Platform/Kit/KitTextBox.h"
#include "Platform/Kit/KitView.h"

namespace zebPlatform {

// A text shown whole and read only: its lines wrapped to the view's width, the view as high as
// they are, so that the scroll view it is the document of scrolls through a long text (which
// gives it its room's width). The arrow, page, Home and End keys scroll there. Main thread only.
class KitTextView : public KitView
{
public:
    explicit KitTextView(const KitRect& frame = {});

    const std::string& string() const { return mBox.string(); }
    void setString(const std::string& text);
    // That wide, and as high as the lines are in that width.
    void fitToWidth(double width);
    // Points between the text and the view's sides.
    static constexpr double MARGIN = 8;

    bool acceptsFirstResponder() const override { return true; }
    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void keyDown(const KitEvent& event) override;

private:
    KitTextBox mBox;
};

} // namespace zebPlatform
