#pragma once

#include <array>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/Vector.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {
class cComponent;
}

namespace zebGraphics {

class cGLTextTexture;

// Draws text regions into the current GL context as text textures, and measures them. One
// drawer keeps one text texture and sets it up anew for every region, so one drawer serves
// many regions. The frame of the text is fitted to the region's rectangle and anchored by
// its alignments, in the backing units of the view the region is drawn in.
class cGLText2D : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLText2D)

    cGLText2D();
    ~cGLText2D() override;

    // Draws the region with the current matrices. The component is any component of the
    // window that shows the GL view (its window gives the backing scale); flipped is true for
    // a projection whose y grows upwards. Nothing for a region that draws nothing.
    void draw(const zebUI::cTextRegion* region, zebUI::cComponent* component, const bool& flipped);
    // The same at a backing scale (backing pixels per point; 0 for none).
    void draw(const zebUI::cTextRegion* region, const double& scale, const bool& flipped);
    // The frame a draw would use, in points, truncated; (0, 0) when a draw draws nothing.
    zebMath::Vector2<int> getSize(const zebUI::cTextRegion* region);

    // Sets the text texture up for the region (made on first use); false for a null region.
    bool updateString(const zebUI::cTextRegion* region);
    // The frame size in points; writes the anchor (x, y, z) in backing units (scale: backing
    // pixels per point, 0 for no view: no conversion).
    std::array<double, 2> layout(const zebUI::cTextRegion* region, float& x, float& y, float& z, double scale);

    cGLTextTexture* getTextTexture() const { return mString.get(); }
    // Whether the region draws anything: enabled, with a text that is not only blanks.
    static bool isDrawable(const zebUI::cTextRegion* region);

private:
    cGLText2D(const cGLText2D&) = delete;
    cGLText2D& operator=(const cGLText2D&) = delete;

    zebTypes::tPointer<cGLTextTexture> mString;
};

} // namespace zebGraphics
