#include "UI/Overlay/cOverlayControlDockSeparator.h"

#include "UI/Overlay/cOverlayControlColorDefines.h"
#include "UI/Overlay/cOverlayControlContainer.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebUI {

cOverlayControlDockSeparator::cOverlayControlDockSeparator()
    : mColor(new zebMath::cColor4<float>(OVERLAY_COLORS[2].x, OVERLAY_COLORS[2].y, OVERLAY_COLORS[2].z,
                                         OVERLAY_COLORS[2].w))
{
    mColor->addPropertyChangeListener(this);
}

cOverlayControlDockSeparator::~cOverlayControlDockSeparator() { mColor->removePropertyChangeListener(this); }

cOverlayControlDockSeparator* cOverlayControlDockSeparator::appendTo(cOverlayControlContainer* container)
{
    auto* separator = new cOverlayControlDockSeparator();
    container->getControls()->add(separator);
    return separator;
}

bool cOverlayControlDockSeparator::setColor(zebMath::cColor4<float>* color)
{
    if (color == nullptr)
        return false;
    mColor->removePropertyChangeListener(this);
    mColor = color;
    mColor->addPropertyChangeListener(this);
    repaint();
    return true;
}

void cOverlayControlDockSeparator::draw(cOverlayControlRenderer* renderer)
{
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    renderer->setColor(*mColor);
    renderer->drawLine(size->x, size->x / 2, 0, size->x / 2, size->y);
}

void cOverlayControlDockSeparator::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getSource() == mColor.get())
        repaint();
    else
        cOverlayControl::propertyChange(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockSeparator, ZEB_FACTORY(zebUI::cOverlayControlDockSeparator),
                 zebUI::cOverlayControl)
