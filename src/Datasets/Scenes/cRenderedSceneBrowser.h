#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventListener.h"
#include "Datasets/Scenes/cRenderedScene.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Controllers/cActivatableObjectSelectionListController.h"
#include "Utilities/Controllers/cController.h"

namespace zebImaging {

// Shows a pre-rendered scene one angle at a time: the scene's angles in a selection list whose
// selected element is the current angle, turned one step, by quarter turns or to the angle
// nearest some degrees. The current angle's buffers are loaded (it is made the only active
// angle, or kept in manual-activation mode) and up to eight images of it are generated: the
// colour, identifiable-object, slice and depth images with the state model's removed
// structures peeled away, and the same four of the untouched outer surface. No thread of its
// own: everything runs on the caller's thread. The images and the render parameters are the
// browser's own objects, rewritten in place.
class cRenderedSceneBrowser : public zebUtilities::cController,
                              public zebCore::cSelectionListListener<cRenderedAngle*>,
                              public zebSomadex::cIdentifiableObjectStateModelEventListener<int>,
                              public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneBrowser)
    static const zebCore::cProperty* RENDERED_SCENE_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* CURRENT_RENDERED_ANGLE_PROPERTY;

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;
    using tStateModelEvent = zebSomadex::cIdentifiableObjectStateModelEvent<int>;

    // The image mask bits.
    static constexpr int COLOR_IMAGE = 1;
    static constexpr int IDENTIFIABLE_OBJECT_IMAGE = 2;
    static constexpr int SLICE_IMAGE = 4;
    static constexpr int DEPTH_IMAGE = 8;
    static constexpr int SURFACE_COLOR_IMAGE = 16;
    static constexpr int SURFACE_IDENTIFIABLE_OBJECT_IMAGE = 32;
    static constexpr int SURFACE_SLICE_IMAGE = 64;
    static constexpr int SURFACE_DEPTH_IMAGE = 128;
    static constexpr int ALL_IMAGES = 255;
    static constexpr int STATE_MODEL_IMAGES = 15;
    static constexpr int COLOR_IMAGES = 17;
    static constexpr int DEPTH_IMAGES = 136;

    // The registry's browser has automatic activation.
    cRenderedSceneBrowser();
    explicit cRenderedSceneBrowser(const bool& manualActivation);
    ~cRenderedSceneBrowser() override;

    bool setEnabled(zebCore::cBoolean* enabled) override;
    // Makes the images of the mask anew (empty until the next generation).
    virtual bool setImageMask(const int& mask);
    virtual bool setIdentifiableObjectStateModel(tStateModel* model);
    virtual bool setImageFactory(cImageFactory<unsigned char>* factory);
    // False for the scene already held.
    virtual bool setRenderedScene(cRenderedScene* scene);
    virtual bool setIntegerDepth(const bool& integerDepth);
    // The number whose value picks the angle whose render parameters are shown.
    virtual bool setRenderParametersIndex(zebCore::cNumber<int>* index);

    int getImageMask() const { return mImageMask; }
    cImage<unsigned char>* getColorImage() const { return mColorImage.get(); }
    cImage<short>* getIdentifiableObjectImage() const { return mIdentifiableObjectImage.get(); }
    cImage<short>* getSliceImage() const { return mSliceImage.get(); }
    cImage<float>* getDepthImage() const { return mDepthImage.get(); }
    cImage<unsigned char>* getSurfaceColorImage() const { return mSurfaceColorImage.get(); }
    cImage<short>* getSurfaceIdentifiableObjectImage() const { return mSurfaceIdentifiableObjectImage.get(); }
    cImage<short>* getSurfaceSliceImage() const { return mSurfaceSliceImage.get(); }
    cImage<float>* getSurfaceDepthImage() const { return mSurfaceDepthImage.get(); }
    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    cImageFactory<unsigned char>* getImageFactory() const { return mImageFactory.get(); }
    cRenderedScene* getRenderedScene() const { return mRenderedScene.get(); }
    zebCore::cSelectionList<cRenderedAngle*>* getRenderedAngleSelectionList() const { return mSelectionList.get(); }
    cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    zebCore::cNumber<int>* getRenderParametersIndex() const { return mRenderParametersIndex.get(); }
    bool getIntegerDepth() const { return mIntegerDepth; }

    // Degrees of the current angle, -1 without one.
    int getCurrentAngle() const;
    // Degrees of the angle at the index, -1 outside the list.
    int getAngleAt(const int& index) const;
    // The index of the angle nearest the degrees (0 for degrees outside 0..359 or an empty
    // list; the lower index on a tie).
    int findNearestAngleIndex(const int& degrees) const;
    void setCurrentAngle(const int& degrees);
    void rotateLeft();
    void rotateRight();
    void rotateLeftOrthogonal();
    void rotateRightOrthogonal();

    // cSelectionListListener
    void selectedObjectChanged(zebCore::cPropertyChangeEvent* event) override;
    void selectionAdjustingChanged(zebCore::cPropertyChangeEvent* event) override;
    virtual void fireCurrentRenderedAngleChanged(cRenderedAngle* angle);
    // cPropertyChangeListener: the render-parameters index and the enabled flag.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // cIdentifiableObjectStateModelEventListener: presence changes regenerate, once per batch.
    void objectsSelected(tStateModelEvent* event) override;
    void objectsDeselected(tStateModelEvent* event) override;
    void objectsAdded(tStateModelEvent* event) override;
    void objectsRemoved(tStateModelEvent* event) override;
    void stateChangeBegin(tStateModelEvent* event) override;
    void stateChangeEnd(tStateModelEvent* event) override;

private:
    void clearImages();
    void createImages(int mask);
    void generateImages(int mask);
    void updateRenderParameters(cRenderedAngle* angle);
    // The selection reaction; the event (or null for the catch-up) gives the previous angle.
    void reactToSelection();
    void selectIndex(int index);
    void presenceChanged();

    bool mManualActivation;
    zebTypes::tPointer<cRenderedScene> mRenderedScene;
    zebTypes::tPointer<tStateModel> mStateModel;
    int mImageMask = COLOR_IMAGE;
    zebTypes::tPointer<cImage<unsigned char>> mColorImage;
    zebTypes::tPointer<cImage<short>> mIdentifiableObjectImage;
    zebTypes::tPointer<cImage<short>> mSliceImage;
    zebTypes::tPointer<cImage<float>> mDepthImage;
    zebTypes::tPointer<cImage<unsigned char>> mSurfaceColorImage;
    zebTypes::tPointer<cImage<short>> mSurfaceIdentifiableObjectImage;
    zebTypes::tPointer<cImage<short>> mSurfaceSliceImage;
    zebTypes::tPointer<cImage<float>> mSurfaceDepthImage;
    zebTypes::tPointer<cImageFactory<unsigned char>> mImageFactory;
    bool mIntegerDepth = false;
    bool mSurfaceGenerated[4] = {false, false, false, false};
    zebTypes::tPointer<cRenderParameters> mRenderParameters;
    zebTypes::tPointer<zebCore::cSelectionList<cRenderedAngle*>> mSelectionList;
    zebTypes::tPointer<zebUtilities::cActivatableObjectSelectionListController<cRenderedAngle*>> mActivator;
    int mLastProcessedIndex = -1;
    bool mStateChange = false;
    bool mRegenerationPending = false;
    zebTypes::tPointer<zebCore::cNumber<int>> mRenderParametersIndex;
    // The angle kept in manual-activation mode, released when another is kept.
    zebTypes::tPointer<cRenderedAngle> mKeptAngle;
};

} // namespace zebImaging
