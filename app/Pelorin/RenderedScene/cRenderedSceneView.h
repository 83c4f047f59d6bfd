#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Imaging/Images/cImage.h"
#include "Pelorin/Dissection/cPlaneView.h"
#include "Pelorin/RenderedScene/cRenderedSceneViewListener.h"
#include "UI/Component/cComponentRepaintListener.h"
#include "UI/Graphics2D/cGraphicsView.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/Overlay/cTextRegion.h"

namespace Pelorin {

// The view in the middle of the dissection area that shows the pre-rendered scene of the body
// at the current rendered angle: the colour image with the highlight and surface images laid
// over it at their opacities, two depth images, the text regions over the scene and the
// overlay controller. It is the image/view conversion of the scene image, a plane view that
// knows every plane, and its own rendered-scene view listener; its one job beyond holding
// these values is to repaint whenever anything it shows changes (an image only once its
// writer has finished). Drawing belongs to the 2D and 3D views. Main thread only.
class cRenderedSceneView : public virtual zebUI::cGraphicsView,
                           public zebUI::cCenteredImageLocationConversion,
                           public cPlaneView,
                           public cRenderedSceneViewListener
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView)
    static const zebCore::cProperty* COLOR_IMAGE_PROPERTY;
    static const zebCore::cProperty* HIGHLIGHT_IMAGE_PROPERTY;
    static const zebCore::cProperty* SURFACE_IMAGE_PROPERTY;
    static const zebCore::cProperty* DEPTH_IMAGE_PROPERTY;
    static const zebCore::cProperty* SURFACE_DEPTH_IMAGE_PROPERTY;
    static const zebCore::cProperty* SURFACE_OPACITY_PROPERTY;
    static const zebCore::cProperty* HIGHLIGHT_OPACITY_PROPERTY;
    static const zebCore::cProperty* TEXT_REGIONS_PROPERTY;

    using tTextRegions = zebCore::cList<zebUI::cTextRegion*>;

    ~cRenderedSceneView() override;

    zebImaging::cImage<unsigned char>* getColorImage() const { return mColorImage.get(); }
    // Also when it is the same image: the conversion takes its dimensions and scale again.
    bool setColorImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImage<unsigned char>* getHighlightImage() const { return mHighlightImage.get(); }
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImage<unsigned char>* getSurfaceImage() const { return mSurfaceImage.get(); }
    bool setSurfaceImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImage<float>* getDepthImage() const { return mDepthImage.get(); }
    bool setDepthImage(zebImaging::cImage<float>* image);
    zebImaging::cImage<float>* getSurfaceDepthImage() const { return mSurfaceDepthImage.get(); }
    bool setSurfaceDepthImage(zebImaging::cImage<float>* image);

    // Never null: the setters refuse null.
    zebCore::cNumber<float>* getHighlightOpacity() const { return mHighlightOpacity.get(); }
    bool setHighlightOpacity(zebCore::cNumber<float>* opacity);
    zebCore::cNumber<float>* getSurfaceOpacity() const { return mSurfaceOpacity.get(); }
    bool setSurfaceOpacity(zebCore::cNumber<float>* opacity);
    tTextRegions* getTextRegions() const { return mTextRegions.get(); }
    bool setTextRegions(tTextRegions* regions);

    zebUI::cOverlayController* getOverlayController() const { return mOverlayController.get(); }
    // No event, no repaint.
    bool setOverlayController(zebUI::cOverlayController* controller);
    zebCore::cNumber<int>* getRotationValue() const { return mRotationValue.get(); }
    // Held as a repaint trigger only.
    bool setRotationValue(zebCore::cNumber<int>* value);

    bool setImageScale(zebCore::cNumber<float>* scale) override;
    bool setImageSourceScale(zebMath::cTuple2<float>* scale) override;

    // The size of one voxel of the shown dataset's volumes along x, y and z, in the units of
    // the planes' frame: the slice browsers stand a plane at its slice number times this size.
    // Null until a dataset gives one; no event, a repaint.
    zebMath::cVector3<float>* getVoxelSize() const { return mVoxelSize.get(); }
    bool setVoxelSize(zebMath::cVector3<float>* size);
    // The matrix that takes the planes' frame into the scene's world: the voxel size divided
    // out, giving volume coordinates, then the parameters' volume transform. The identity
    // while the voxel size is unknown; without a volume transform, volume coordinates stand
    // in the world.
    zebMath::Matrix4<float> getPlaneToWorldMatrix(const zebImaging::cRenderParameters* parameters) const;

    // The component's quarter-turn rotation, which the conversion then shares.
    const zebUI::cNinetyDegreeRotation* getRotation() const { return zebUI::cComponent::getRotation(); }
    bool setRotation(const zebUI::cNinetyDegreeRotation* rotation) override;

    // Takes over the other's rotation value, images, opacities, text regions, overlay
    // controller, image scale and location and voxel size, sharing the objects.
    virtual void copyFrom(cRenderedSceneView* other);
    virtual bool usesDepthImages() const { return false; }
    // Whether the depth images hold unsigned 32-bit depths in the bits of their floats.
    virtual bool isDepthPacked() const { return false; }
    virtual zebGraphics::cSceneGraph* getSceneGraph(const int& index) const = 0;
    virtual zebGraphics::cCamera* getCamera(const int& index) const = 0;
    // The bounds the scene is drawn in: the component's.
    virtual const zebMath::cRectangle<int>* getDrawingBounds() const;

    void colorImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void highlightImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void surfaceImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void textRegionsInserted(zebCore::cListEvent<zebUI::cTextRegion*>* event) override { repaint(); }
    void textRegionsRemoved(zebCore::cListEvent<zebUI::cTextRegion*>* event) override { repaint(); }
    void textRegionsChanged(zebCore::cEvent* event) override { repaint(); }
    void textRegionEnabledChanged(zebCore::cPropertyChangeEvent* event) override { repaint(); }
    void textRegionRectangleChanged(zebCore::cPropertyChangeEvent* event) override { repaint(); }

    void planesChanged(zebCore::cListEvent<cPlane*>* event) override { repaint(); }
    void planeOpacityChanged() override { repaint(); }
    void planeChanged() override { repaint(); }
    // Repaint on the plane's display flags and its transform.
    void planeAdded(cPlane* plane) override;
    void planeRemoved(cPlane* plane) override;

protected:
    cRenderedSceneView();

    zebUI::cComponentRepaintListener* getRepaintListener() const { return mRepaintListener.get(); }
    // Repaints unless the image is being written.
    void repaintUnlessWriting(const zebImaging::cImage<unsigned char>* image);

private:
    cRenderedSceneView(const cRenderedSceneView&) = delete;
    cRenderedSceneView& operator=(const cRenderedSceneView&) = delete;

    template <class T>
    bool setImage(const zebCore::cProperty* property, zebTypes::tPointer<zebImaging::cImage<T>>& member,
                  zebImaging::cImage<T>* image);
    bool setOpacity(const zebCore::cProperty* property, zebTypes::tPointer<zebCore::cNumber<float>>& member,
                    zebCore::cNumber<float>* opacity);
    void watchPlane(cPlane* plane, const bool& on);

    zebTypes::tPointer<zebUI::cComponentRepaintListener> mRepaintListener;
    zebTypes::tPointer<zebCore::cNumber<int>> mRotationValue;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mColorImage;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mHighlightImage;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mSurfaceImage;
    zebTypes::tPointer<zebImaging::cImage<float>> mDepthImage;
    zebTypes::tPointer<zebImaging::cImage<float>> mSurfaceDepthImage;
    zebTypes::tPointer<zebCore::cNumber<float>> mSurfaceOpacity;
    zebTypes::tPointer<zebCore::cNumber<float>> mHighlightOpacity;
    zebTypes::tPointer<tTextRegions> mTextRegions;
    zebTypes::tPointer<zebUI::cOverlayController> mOverlayController;
    zebTypes::tPointer<zebMath::cVector3<float>> mVoxelSize;
};

} // namespace Pelorin
