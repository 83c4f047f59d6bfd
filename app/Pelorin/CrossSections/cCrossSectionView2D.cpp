/*
 * Draws one cross section with the 2D graphics from back to front: ground, slice, highlight,
 * crosshair and labels, each over the one before. The painting entry point only forwards to the
 * drawing method, which takes placement and scale from the base view and sets the images' row
 * order before drawing them. The crosshair condition is a free function because the GL view asks
 * the same question.
 */
#include "Pelorin/CrossSections/cCrossSectionView2D.h"

#include <cmath>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Graphics2D/cGraphics2D.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"

namespace Pelorin {

bool crossSectionCrosshairShown()
{
    // Looked up at each call, so the answer follows whichever manager is published at that moment;
    // with none published there is no crosshair.
    const cPlaneManager* manager =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
    return manager != nullptr && manager->getPlanes()->size() >= 2;
}

cCrossSectionView2D::cCrossSectionView2D(const bool& axial)
    : cCrossSectionView(axial)
{
}

cCrossSectionView2D::~cCrossSectionView2D() = default;

void cCrossSectionView2D::paint(zebUI::cGraphics2D* graphics)
{
    paintCrossSection(graphics);
}

void cCrossSectionView2D::paintCrossSection(zebUI::cGraphics2D* graphics)
{
    const float black[4] = {0, 0, 0, 1};
    graphics->getColor()->setValues(black, 4);
    zebUI::cGraphicsView2D::paint(graphics);

    const zebMath::cPoint2<float> origin = getImageOrigin();
    zebUI::cImageDrawOptions options;
    // Truncation goes toward zero: 12.7 becomes 12 and -3.6 becomes -3, where rounding down would
    // give -4.
    options.x = static_cast<int>(std::trunc(origin.x));
    options.y = static_cast<int>(std::trunc(origin.y));
    options.scale = getImageScale()->get();

    // Rows in the order the view shows them (from the bottom in the axial view, from the top in
    // the others); the axial view gives the images their own order back afterwards.
    zebImaging::cImage<unsigned char>* images[2] = {getImage(), getHighlightImage()};
    bool bottomUp[2] = {false, false};
    for (int i = 0; i < 2; ++i)
        if (images[i] != nullptr && images[i]->getSampleModel() != nullptr) {
            // The old order has to be read before it is overwritten, since the axial view restores
            // it from here.
            bottomUp[i] = images[i]->getSampleModel()->isBottomUp();
            images[i]->getSampleModel()->getBottomUp()->set(showsRowsBottomUp());
        }
    if (images[0] != nullptr) {
        options.opacity = 1.0f;
        options.flag1 = false;
        graphics->drawImage(images[0], options);
    }
    if (images[1] != nullptr) {
        // The options are reused, so position and scale carry over and the highlight lands exactly
        // on the slice.
        options.opacity = 0.5f;
        options.flag1 = true;
        graphics->drawImage(images[1], options);
    }
    if (isAxial())
        for (int i = 0; i < 2; ++i)
            if (images[i] != nullptr && images[i]->getSampleModel() != nullptr)
                images[i]->getSampleModel()->getBottomUp()->set(bottomUp[i]);

    if (crossSectionCrosshairShown()) {
        // Halves are integer divisions: a width of 401 puts the vertical line at x = 200.
        const int width = getBounds()->getSize()->x;
        const int height = getBounds()->getSize()->y;
        if (zebMath::cColor4<float>* color = getXLineColor()) {
            graphics->getColor()->assign(color);
            graphics->drawLine(width / 2, 0, width / 2, height);
        }
        if (zebMath::cColor4<float>* color = getYLineColor()) {
            graphics->getColor()->assign(color);
            graphics->drawLine(0, height / 2, width, height / 2);
        }
    }
    // Drawn last, so labels cover the crosshair, and a later label covers an earlier one.
    tTextRegions* regions = getTextRegions();
    for (int i = 0; i < regions->size(); ++i)
        graphics->drawTextRegion(regions->get(i));
}

zebMath::Vector2<int> cCrossSectionView2D::getTextRegionSize(const zebUI::cTextRegion* region)
{
    return zebUI::cMacQuartzGraphics2D::getTextRegionSize(region);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionView2D, ZEB_NO_FACTORY, Pelorin::cCrossSectionView, zebUI::cGraphicsView2D)
