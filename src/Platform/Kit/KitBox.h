#pragma once

#include "Platform/Kit/KitView.h"

namespace zebPlatform {

// The kinds of box and border (AppKit's values).
namespace KitBoxType {
constexpr int PRIMARY = 0;
constexpr int SEPARATOR = 2;
constexpr int CUSTOM = 4;
} // namespace KitBoxType
namespace KitBorderType {
constexpr int NO_BORDER = 0;
constexpr int LINE_BORDER = 1;
constexpr int BEZEL_BORDER = 2;
constexpr int GROOVE_BORDER = 3;
} // namespace KitBorderType

// A box: a frame of one-point lines in its border colour (the theme's separator colour until
// one is given) around its content; a box one point thick is a line.
class KitBox : public KitView
{
public:
    explicit KitBox(const KitRect& frame = {});

    int boxType() const { return mBoxType; }
    void setBoxType(int type);
    int borderType() const { return mBorderType; }
    void setBorderType(int type);
    const KitColor& borderColor() const { return mBorderColor; }
    void setBorderColor(const KitColor& color);

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;

private:
    int mBoxType = KitBoxType::PRIMARY;
    int mBorderType = KitBorderType::LINE_BORDER;
    KitColor mBorderColor;
};

} // namespace zebPlatform
