#pragma once

#include "Core/Objects/cClass.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"
#include "UI/Graphics2D/cGraphicsView2D.h"

namespace Pelorin {

// The cross-section view drawn with the 2D graphics: a black ground, the slice at the view's
// scale and location, the highlight image over it at half opacity, the crosshair through the
// view's centre (while the plane manager lists two planes or more) and the labels.
class cCrossSectionView2D : public cCrossSectionView, public zebUI::cGraphicsView2D
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionView2D)

    explicit cCrossSectionView2D(const bool& axial);
    ~cCrossSectionView2D() override;

    // True: the highlight is drawn see-through over the slice.
    bool isHighlightTranslucent() const override { return true; }
    zebGraphics::cSceneGraph* getSceneGraph() const override { return nullptr; }
    zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion* region) override;
    // The 2D view needs nothing of the graphics hardware.
    static bool isSupported() { return true; }

    void paint(zebUI::cGraphics2D* graphics) override;
    void paintCrossSection(zebUI::cGraphics2D* graphics);
};

// Whether the crosshair is drawn: while the published plane manager lists two planes or more.
bool crossSectionCrosshairShown();

} // namespace Pelorin
