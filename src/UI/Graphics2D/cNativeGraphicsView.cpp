/*
 * Passes a graphics view on to the common peer base and adds no behaviour of its own here.
 */
#include "UI/Graphics2D/cNativeGraphicsView.h"

#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

cNativeGraphicsView::cNativeGraphicsView(cGraphicsView* view)
    : cNativeComponent(view, true)
{
}

cNativeGraphicsView::~cNativeGraphicsView() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeGraphicsView, ZEB_NO_FACTORY, zebUI::cNativeComponent)
