#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Pelorin/CrossSections/cAreaViewListener.h"
#include "Pelorin/CrossSections/cSliceSynchronizationController.h"
#include "Pelorin/Dissection/cPlaneManipulator.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cCurrentAnatomicalStructureIdentifiableObjectController.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

class cPelorinDataset;

// Wires the dissection area's view to the current dataset. It owns the rendered-scene view
// (2D or GL, from the factory), the browser that loads the current rendered angle's images,
// the highlight controller, the slice synchronisation controller, the plane manipulator, the
// identification texts over the view and the enable operators of the area's tools (true while
// no plane is hit). When the dataset, the view, the anatomical information set or the plane
// manager changes, it passes the new objects on. Main thread only.
class cDissectionAreaController : public virtual zebCore::cObject,
                                  public zebCore::cPropertyChangeListener,
                                  public zebCore::cVetoableChangeListener,
                                  public zebCore::cObservablePropertyListener,
                                  public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaController)

    cDissectionAreaController();
    ~cDissectionAreaController() override;

    cPelorinDataset* getDataset() const { return mDataset.get(); }
    // Stores the dataset and takes it on; true.
    bool setDataset(cPelorinDataset* dataset);
    cRenderedSceneView* getRenderedSceneView() const { return mView.get(); }
    // Null refused; the new view takes the old one's state.
    bool setRenderedSceneView(cRenderedSceneView* view);
    // The view's image scale; false when the view refuses it.
    bool setImageScale(zebCore::cNumber<float>* scale);
    bool setSurfaceOpacity(zebCore::cNumber<float>* opacity);
    // The rendered angle to show and its adjusting flag; null value refused.
    bool setRotation(zebCore::cNumber<int>* value, zebCore::cBoolean* adjusting);
    zebCore::cNumber<int>* getRotationValue() const { return mRotationValue.get(); }
    // Null refused.
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image);

    zebUI::cComponent* getViewComponent() const;
    zebImaging::cRenderedSceneBrowser* getRenderedSceneBrowser() const { return mBrowser.get(); }
    zebUtilities::cBooleanOperators* getEnableOperators() const { return mEnableOperators.get(); }
    cIdentifiableObjectHighlightController* getHighlightController() const { return mHighlightController.get(); }
    cSliceSynchronizationController* getSliceSynchronizationController() const { return mSliceSynchronization.get(); }
    cPlaneManipulator* getPlaneManipulator() const { return mPlaneManipulator.get(); }
    zebUtilities::cBooleanOperators* getIdentificationSwitch() const { return mIdentificationSwitch.get(); }
    zebUI::cTextRegion* getIdentificationTextRegion() const { return mIdentificationRegion.get(); }
    zebUI::cTextRegion* getExtendedInformationTextRegion() const { return mExtendedRegion.get(); }
    zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController* getCurrentStructureController() const
    {
        return mCurrentStructure.get();
    }
    static bool isRenderedSceneView3DSupported();

    // Places the two text regions by the view's size.
    void layoutTextRegions();

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Never vetoes.
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override { return false; }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override {}
    // CURRENT_ANATOMICAL_INFO_SET and PLANE_MANAGER.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    void update();
    void markRowsFromTheBottom();
    void buildIdentificationText();
    void attachView(cRenderedSceneView* view);
    void updateInformationTexts();
    void showExtendedText(zebCore::cString* text);
    void viewBoundsChanged(const bool& resized);
    void updateScaleRange();

    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<cRenderedSceneView> mView;
    zebTypes::tPointer<zebImaging::cRenderedSceneBrowser> mBrowser;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mHighlightImage;
    zebTypes::tPointer<zebCore::cNumber<int>> mRotationValue;
    zebTypes::tPointer<zebCore::cBoolean> mRotationAdjusting;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mEnableOperators;
    zebTypes::tPointer<cIdentifiableObjectHighlightController> mHighlightController;
    zebTypes::tPointer<cPlaneManipulator> mPlaneManipulator;
    zebTypes::tPointer<cSliceSynchronizationController> mSliceSynchronization;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mIdentificationSwitch;
    zebTypes::tPointer<zebUI::cTextRegion> mIdentificationRegion;
    zebTypes::tPointer<zebUI::cTextRegion> mExtendedRegion;
    zebTypes::tPointer<zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController> mCurrentStructure;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter> mFormatter;
    zebTypes::tPointer<cAreaViewListener> mViewListener;
    zebTypes::tPointer<zebCore::cNumber<int>> mWatchedCurrentObject;
    bool mTableGestures;
};

} // namespace Pelorin
