/*
 * Paints the same one-point frame for any border type but NO_BORDER, and each setter stores its
 * value and asks for a redraw. The separator colour is copied at construction, so a later theme
 * leaves it alone.
 */
#include "Platform/Kit/KitBox.h"

#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

KitBox::KitBox(const KitRect& frame)
    : KitView(frame)
    , mBorderColor(KitTheme::current().separator)
{
}

void KitBox::setBoxType(int type)
{
    mBoxType = type;
    setNeedsDisplay(true);
}

void KitBox::setBorderType(int type)
{
    mBorderType = type;
    setNeedsDisplay(true);
}

void KitBox::setBorderColor(const KitColor& color)
{
    mBorderColor = color;
    setNeedsDisplay(true);
}

void KitBox::drawRect(KitGraphics& graphics, const KitRect&)
{
    if (mBorderType == KitBorderType::NO_BORDER)
        return;
    graphics.setFillColor(mBorderColor);
    graphics.frameRect(bounds(), 1);
}

} // namespace zebPlatform
