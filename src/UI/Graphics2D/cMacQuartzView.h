#pragma once

#include "UI/Component/cMacComponentView.h"

namespace zebUI {

class cGraphicsView2D;
class cMacQuartzGraphics2D;

// The kit view of a 2D graphics view: each draw hands the window's graphics to the view's 2D
// graphics for one call of the view's paint. Not flipped and not opaque; input, cursors and
// the context menu as every input view's. It keeps plain references to the model and the
// graphics: it draws only while its peer keeps it in a window.
class cMacQuartzView : public cMacComponentView
{
public:
    cMacQuartzView(cGraphicsView2D* view, cMacQuartzGraphics2D* graphics, const zebPlatform::KitRect& frame);
    ~cMacQuartzView() override;

    cGraphicsView2D* getGraphicsView2D() const { return mGraphicsView2D; }
    cMacQuartzGraphics2D* getGraphics2D() const { return mGraphics2D; }

    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;

private:
    cGraphicsView2D* mGraphicsView2D;
    cMacQuartzGraphics2D* mGraphics2D;
};

} // namespace zebUI
