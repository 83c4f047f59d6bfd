#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "Math/Tuples/Vector.h"
#include "Math/Tuples/cColor.h"
#include "Pelorin/CrossSections/cAreaViewListener.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cCurrentAnatomicalStructureIdentifiableObjectController.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

class cPelorinDataset;

// One guide line of a cross-section view: the slice range of another area that it follows
// (null: no line), whether that range runs against the image's direction, and its colour.
class cCrossSectionGuide : public virtual zebCore::cObject
{
public:
    cCrossSectionGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                       zebMath::cColor4<float>* color);
    ~cCrossSectionGuide() override;

    zebUtilities::cBoundedRangeModel<int>* getRange() const { return mRange.get(); }
    bool isReversed() const { return mReversed; }
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // Where the line stands across the image, from 0 to 1: the fraction of the range that its
    // current value is, from the far end when reversed; 0 for a range of one value.
    float getPosition() const;

private:
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> mRange;
    bool mReversed;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
};

// The logic behind one cross-section area: it owns the area's slice browser (started for a
// dataset, its slices handed to the view as image and highlight image), the zoom of the view
// (kept equal to the shared options CROSS_SECTION_SCALE, _MIN_SCALE and _MAX_SCALE), the
// labels over the view (the structure under the pointer, the slice number), the area's section
// plane in the plane manager (there while the view is shown), and the links of its view with
// the slice ranges of the other two areas: the image point at the view's centre is the
// intersection of the other slices, so moving one moves the other. It publishes its slice to
// the option CROSS_SECTION_LOCATION and follows the option back.
//
// Main thread only; only the browser's slicing runs on the browser's thread, reaching the
// controller through the images' update flags.
class cCrossSectionAreaController : public virtual zebCore::cObject,
                                    public zebCore::cPropertyChangeListener,
                                    public zebCore::cModifiableChangeListener,
                                    public zebCore::cObservablePropertyListener,
                                    public zebUI::cGestureEventListener
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaController)

    cCrossSectionAreaController(cCrossSectionView* view, const zebImaging::cVolumeBrowserType* type);
    ~cCrossSectionAreaController() override;

    // Stores the dataset when it differs and takes it on (nothing for null); true.
    bool setDataset(cPelorinDataset* dataset);
    cPelorinDataset* getDataset() const { return mDataset.get(); }

    cCrossSectionView* getView() const { return mView.get(); }
    zebImaging::cThreadedVolumeDatasetBrowser* getVolumeDatasetBrowser() const { return mBrowser.get(); }
    zebUtilities::cBoundedRangeModel<int>* getSliceRange() const { return mBrowser->getRange(); }
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const { return mScaleModel.get(); }
    cIdentifiableObjectHighlightController* getHighlightController() const { return mHighlightController.get(); }
    zebUtilities::cBooleanOperators* getEnableOperators() const { return mView->getInteractionOperators(); }
    // What the browser's slicing while a slice is dragged follows: the user's option, or the
    // touch scrolling of this view.
    zebCore::cBoolean* getContinuousLoading() const { return mContinuousLoading.get(); }

    // The x (vertical line) and y (horizontal line) links: the range of the other area whose
    // slice is the x or y position in this view (null: none), whether it runs against the
    // image's direction, and the line's colour; true.
    bool setXSliceRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& inverted,
                        zebMath::cColor4<float>* color);
    bool setYSliceRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& inverted,
                        zebMath::cColor4<float>* color);
    // The names the linked templates use for them.
    bool setVerticalGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                          const zebMath::cColor4<float>* color)
    {
        return setXSliceRange(range, reversed, color != nullptr ? new zebMath::cColor4<float>(*color) : nullptr);
    }
    bool setHorizontalGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                            const zebMath::cColor4<float>* color)
    {
        return setYSliceRange(range, reversed, color != nullptr ? new zebMath::cColor4<float>(*color) : nullptr);
    }
    const cCrossSectionGuide* getVerticalGuide() const { return mXGuide.get(); }
    const cCrossSectionGuide* getHorizontalGuide() const { return mYGuide.get(); }

    // The area's section plane into the plane manager (made on first use, the same one after);
    // nothing when the manager lists it already or there is no manager.
    void createPlane();
    // The plane out of the plane manager; the view keeps it.
    void removePlane();

    zebUI::cTextRegion* getIdentificationRegion() const { return mIdentificationRegion.get(); }
    zebUI::cTextRegion* getSliceLabelRegion() const { return mSliceLabelRegion.get(); }
    zebUI::cTextRegion* getExtendedInformationRegion() const { return mExtendedRegion.get(); }
    // The extended text shown below the name (the region shows as much of it as has room,
    // cut where a line ends and marked as going on); null or empty shows none.
    void setExtendedInformationText(zebCore::cString* text);
    zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController* getCurrentStructureController() const
    {
        return mCurrentStructure.get();
    }

    // Slice values and image coordinates (centred: pixel less half the image).
    int imageXToSliceValue(const float& x) const;
    int imageYToSliceValue(const float& y) const;
    float sliceIndexToImageX(const int& index) const;
    float sliceIndexToImageY(const int& index) const;
    void updateImageLocation();
    // The regions' rectangles in the view: the identification text from the top, the slice
    // label at the bottom left, the extended text at the bottom beside or above the label, the
    // identification and the extended text each given the room the other leaves.
    void layoutTextRegions();
    void publishSliceLocation();
    void applySliceLocation();

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;
    unsigned gestureEventOccurred(const zebUI::cGestureEvent* event) override;

private:
    void update();
    void updateImages();
    void updateCrossSectionScaleRange();
    void buildSliceLabel(zebUtilities::cBoundedRangeModel<int>* previous);
    void buildIdentificationText();
    void setInformationText(zebCore::cString* text);
    void applySelectedCrossSection();
    bool setSliceRange(zebTypes::tPointer<cCrossSectionGuide>& guide, zebUtilities::cBoundedRangeModel<int>* range,
                       const bool& inverted, zebMath::cColor4<float>* color, const bool& vertical);
    void watchRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& watch);
    void watchImageLocation(const bool& watch);
    bool boundsAdjusting() const;
    // The size of the slice label as drawn, shown, at its widest number.
    zebMath::Vector2<int> sliceLabelFrame();
    // The size of a region's whole text as drawn, shown, in that width (the text given
    // instead of the region's own, when there is one).
    zebMath::Vector2<int> wholeTextFrame(const zebUI::cTextRegion* region, const float& width,
                                         const zebCore::cString* text = nullptr);
    // As much of the extended text as the height holds in that width: whole, or its first
    // words up to a line's end followed by a mark that it goes on; empty when not even the
    // mark has room.
    zebCore::cString extendedTextWithin(const float& width, const float& height);
    // Listens to the texts the identification and extended regions show now, which change with
    // the structure pointed at, and no longer to the ones they showed.
    void watchRegionTexts();
    void viewBoundsChanged(const bool& resized);
    void viewVisibilityChanged();
    const zebImaging::cVolumeBrowserType* planeType() const;

    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<cCrossSectionView> mView;
    zebTypes::tPointer<zebImaging::cThreadedVolumeDatasetBrowser> mBrowser;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mScaleModel;
    zebTypes::tPointer<cIdentifiableObjectHighlightController> mHighlightController;
    zebTypes::tPointer<cCrossSectionGuide> mXGuide;
    zebTypes::tPointer<cCrossSectionGuide> mYGuide;
    zebTypes::tPointer<zebUI::cTextRegion> mIdentificationRegion;
    zebTypes::tPointer<zebUI::cTextRegion> mSliceLabelRegion;
    zebTypes::tPointer<zebUI::cTextRegion> mExtendedRegion;
    // The extended text whole; the region shows a copy cut to its room.
    zebTypes::tPointer<zebCore::cString> mExtendedText;
    zebTypes::tPointer<zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController> mCurrentStructure;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter> mFormatter;
    // The browser's continuous slicing: the user's option or a touch scroll of this view, so
    // that the gesture never writes the option.
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mContinuousLoading;
    zebTypes::tPointer<zebCore::cBoolean> mScrolling;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> mWatchedSliceRange;
    zebTypes::tPointer<zebMath::cPoint2<float>> mWatchedLocation;
    zebTypes::tPointer<zebCore::cBoolean> mWatchedDragging;
    zebTypes::tPointer<zebCore::cString> mWatchedTexts[2];
    zebTypes::tPointer<cAreaViewListener> mViewListener;
    bool mTableGestures;
};

} // namespace Pelorin
