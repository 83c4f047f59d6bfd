#include "Pelorin/RenderedScene/cRenderedSceneView.h"

#include "Core/Events/cEventProducer.h"

namespace Pelorin {

cRenderedSceneView::cRenderedSceneView()
    : mSurfaceOpacity(new zebCore::cNumber<float>(0.0f))
{
}

cRenderedSceneView::~cRenderedSceneView() = default;

bool cRenderedSceneView::setColorImage(zebImaging::cImage<unsigned char>* image)
{
    return setObjectProperty(this, COLOR_IMAGE_PROPERTY, mColorImage, image);
}

bool cRenderedSceneView::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    if (!zebUI::cPanel::setRotation(rotation))
        return false;
    zebUI::cCenteredImageLocationConversion::setRotation(rotation);
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView, ZEB_FACTORY(Pelorin::cRenderedSceneView), zebUI::cPanel,
                 zebUI::cCenteredImageLocationConversion)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, COLOR_IMAGE_PROPERTY, "color image",
                    zebImaging::cImage<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, SURFACE_OPACITY_PROPERTY, "surface opacity", zebCore::cNumber<float>,
                    nullptr, nullptr)
