#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Images/cImage.h"
#include "UI/Component/cPanel.h"
#include "UI/Graphics2D/cImageLocationConversion.h"

namespace Pelorin {

// The dissection area's view of the rendered scene: a component that places the scene's colour
// image through its own image-location conversion, with the opacity of the body surface. The
// rendered-scene work draws into it (2D or GL); what is here is what the saved states read and
// set.
class cRenderedSceneView : public zebUI::cPanel, public zebUI::cCenteredImageLocationConversion
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView)
    static const zebCore::cProperty* COLOR_IMAGE_PROPERTY;
    static const zebCore::cProperty* SURFACE_OPACITY_PROPERTY;

    // No image; surface opacity 0.
    cRenderedSceneView();
    ~cRenderedSceneView() override;

    zebImaging::cImage<unsigned char>* getColorImage() const { return mColorImage.get(); }
    bool setColorImage(zebImaging::cImage<unsigned char>* image);
    zebCore::cNumber<float>* getSurfaceOpacity() const { return mSurfaceOpacity.get(); }

    using zebUI::cPanel::getRotation;
    // Turns the component and, when it takes the rotation, the conversion with it.
    bool setRotation(const zebUI::cNinetyDegreeRotation* rotation) override;

private:
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mColorImage;
    zebTypes::tPointer<zebCore::cNumber<float>> mSurfaceOpacity;
};

} // namespace Pelorin
