#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

cGraphicsView::cGraphicsView()
    : cComponent(false)
{
}

cGraphicsView::~cGraphicsView() = default;

bool cGraphicsView::isGestureInputAvailable() { return false; }

void cGraphicsView::configureGestureInput(const zebCore::cObject*) {}

void cGraphicsView::enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    if (gesture)
        enableGestureEvents();
    cComponent::enableEvents(mouse, motion, key, gesture);
}

void cGraphicsView::disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    if (gesture)
        disableGestureEvents();
    cComponent::disableEvents(mouse, motion, key, gesture);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGraphicsView, ZEB_NO_FACTORY, zebUI::cComponent, zebUI::cGestureEventProducer,
                 zebImaging::cImageFactory<unsigned char>)
