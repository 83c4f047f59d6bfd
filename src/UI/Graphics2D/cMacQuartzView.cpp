/*
 * Lends the window's graphics to the 2D graphics for each draw and has the model view paint
 * through them.
 */
#include "UI/Graphics2D/cMacQuartzView.h"

#include "Platform/Kit/KitGraphics.h"
#include "UI/Graphics2D/cGraphicsView2D.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"

namespace zebUI {

cMacQuartzView::cMacQuartzView(cGraphicsView2D* view, cMacQuartzGraphics2D* graphics,
                               const zebPlatform::KitRect& frame)
    : cMacComponentView(view, frame)
    , mGraphicsView2D(view)
    , mGraphics2D(graphics)
{
}

cMacQuartzView::~cMacQuartzView() = default;

void cMacQuartzView::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect&)
{
    // Either pointer may be null, and the view then draws nothing.
    if (mGraphicsView2D == nullptr || mGraphics2D == nullptr)
        return;
    // The graphics draw into the window only for the length of this paint.
    mGraphics2D->setContext(&graphics);
    mGraphicsView2D->paint(mGraphics2D);
    // From here until the next draw, primitives called on mGraphics2D find no context and return.
    mGraphics2D->setContext(nullptr);
}

} // namespace zebUI
