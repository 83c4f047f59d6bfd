#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "UI/Graphics2D/cGraphicsView2D.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// The rendered-scene view drawn with the 2D graphics, for when OpenGL cannot or may not be
// used: the colour image with the highlight and skin images over it at their opacities, the
// plane outlines behind and in front of the scene, the text regions and a red marker while
// lesson development is on. While the scene is being turned it draws the current angle's
// thumbnail instead, loaded once per angle. It can neither fill planes nor cut the scene, so
// it switches the filled and anatomy display of every plane off. Main thread only.
class cRenderedSceneView2D : public cRenderedSceneView, public zebUI::cGraphicsView2D
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView2D)

    cRenderedSceneView2D();
    ~cRenderedSceneView2D() override;

    bool usesDepthImages() const override { return true; }
    bool isDepthPacked() const override { return false; }
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override { return nullptr; }
    zebGraphics::cCamera* getCamera(const int& index) const override { return mCamera.get(); }

    void planesChanged(zebCore::cListEvent<cPlane*>* event) override;
    void planeAdded(cPlane* plane) override;

    void paint(zebUI::cGraphics2D* graphics) override;
    // The paint with the browser and render parameters given (the paint finds the dissection
    // area's own).
    void paintScene(zebUI::cGraphics2D* graphics, zebImaging::cRenderedSceneBrowser* browser,
                    zebUtilities::cBoundedRangeModel<int>* rotationRange);

    int getThumbnailAngle() const { return mThumbnailAngle; }
    zebImaging::cImage<unsigned char>* getThumbnail() const { return mThumbnail.get(); }
    // How many thumbnails were read.
    int getThumbnailLoads() const { return mThumbnailLoads; }

private:
    void loadThumbnail(zebImaging::cRenderedSceneBrowser* browser, const int& angle);
    void aimCamera(zebImaging::cRenderParameters* parameters);

    zebTypes::tPointer<zebGraphics::cPerspectiveCamera> mCamera;
    int mThumbnailAngle = -1;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mThumbnail;
    int mThumbnailLoads = 0;
};

// The dissection area's rendered-scene browser and rotation range, through the application's
// UI manager; null without them.
zebImaging::cRenderedSceneBrowser* dissectionSceneBrowser();
zebUtilities::cBoundedRangeModel<int>* dissectionRotationRange();

} // namespace Pelorin
