#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/Vector.h"
#include "Math/Tuples/cColor.h"
#include "Pelorin/Dissection/cPlane.h"
#include "UI/Component/cComponentRepaintListener.h"
#include "UI/Graphics2D/cGraphicsView.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

// The view of one cross section: the colour slice with the highlight image over it, a
// crosshair of two lines and the labels (text regions) over the image. It owns the mapping
// between view points and image pixels (the image's centre at the view's centre, moved by the
// image location, zoomed by the scale model's value and stretched by the image's pixel aspect;
// y counted from the top of the image in an axial view, from its bottom in the others), the
// scale model, the labels and the line colours, and it repaints when any of them or the pixels
// of its images change. Drawing belongs to the 2D and GL views derived from it.
//
// Main thread only; the slice browser's thread reaches it only through the images' update
// flags, whose repaints the component carries to the main thread.
class cCrossSectionView : public virtual zebUI::cGraphicsView,
                          public zebUI::cCenteredImageLocationConversion,
                          public zebCore::cListListener<zebUI::cTextRegion*>
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionView)
    using tTextRegions = zebCore::cArrayList<zebUI::cTextRegion*>;

    ~cCrossSectionView() override;

    zebImaging::cImage<unsigned char>* getImage() const { return mImage.get(); }
    // The conversion takes the image's dimensions and pixel aspect (none without an image),
    // the view repaints whenever the image's buffer has been written; true.
    virtual bool setImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImage<unsigned char>* getHighlightImage() const { return mHighlightImage.get(); }
    // The view repaints whenever the image's buffer has been written; true.
    virtual bool setHighlightImage(zebImaging::cImage<unsigned char>* image);
    // Whether the highlight image is drawn see-through over the slice (the 2D view) or
    // combined in GL (the GL view); the area controller hands it to its highlight controller.
    virtual bool isHighlightTranslucent() const = 0;
    // The GL view's scene graph; none for the 2D view.
    virtual zebGraphics::cSceneGraph* getSceneGraph() const = 0;
    // The size a text region takes as this view draws it, in a rectangle of no bound height
    // (multiline text wrapped at its width); (0, 0) for what draws nothing.
    virtual zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion* region) = 0;

    cPlane* getPlane() const { return mPlane.get(); }

    // The overlay controls over the view (none at first). Attaching one binds it to the view
    // (its input and drawing through a renderer the view makes, or the component alone when
    // the view makes none) and makes the interaction condition false while one of its
    // controls is under the pointer; the old one is let go of. Accepts none; true.
    zebUI::cOverlayController* getOverlayController() const { return mOverlayController.get(); }
    bool setOverlayController(zebUI::cOverlayController* controller);
    // Repaints; true.
    bool setPlane(cPlane* plane);
    bool isAxial() const { return mAxial; }
    // Whether the view shows a slice's stored rows from the bottom (the axial view) or from the
    // top (the others); what the view shows is what an exported picture shows.
    bool showsRowsBottomUp() const { return isAxial(); }

    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const { return mScaleModel.get(); }
    // The conversion's scale becomes the model's value number (shared); false for none.
    bool setScaleModel(zebUtilities::cBoundedRangeModel<float>* model);

    // The labels, drawn in list order; callers add and remove regions in it.
    tTextRegions* getTextRegions() const { return mTextRegions.get(); }

    // The colours of the vertical (x) and horizontal (y) line; none skips the line. Setting
    // one moves the repaint trigger and does not repaint by itself; true.
    zebMath::cColor4<float>* getXLineColor() const { return mXLineColor.get(); }
    bool setXLineColor(zebMath::cColor4<float>* color);
    zebMath::cColor4<float>* getYLineColor() const { return mYLineColor.get(); }
    bool setYLineColor(zebMath::cColor4<float>* color);

    // True while the user may act on the view (no overlay control engaged); the area gives
    // it to the move, highlight and dissect tools.
    zebUtilities::cBooleanOperators* getInteractionOperators() const { return mInteraction.get(); }

    // Moves the repaint trigger to the new location and repaints; false for none.
    bool setImageLocation(zebMath::cPoint2<float>* location) override;

    void listAdded(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
    void listRemoving(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
    void listElementChanging(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
    void listElementChanged(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;

    // Where the image's first pixel corner lands in the view (y up from the view's bottom),
    // the image's rows counted upward: the drawing position of the slice.
    zebMath::cPoint2<float> getImageOrigin();

protected:
    explicit cCrossSectionView(const bool& axial);

    zebUI::cComponentRepaintListener* getRepaintListener() const { return mRepaintListener.get(); }

private:
    cCrossSectionView(const cCrossSectionView&) = delete;
    cCrossSectionView& operator=(const cCrossSectionView&) = delete;

    void watchRegions(zebCore::cListEvent<zebUI::cTextRegion*>* event, const bool& watch);
    void watchUpdates(zebImaging::cImage<unsigned char>* oldImage, zebImaging::cImage<unsigned char>* newImage);
    bool setLineColor(zebTypes::tPointer<zebMath::cColor4<float>>& member, zebMath::cColor4<float>* color);

    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mImage;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mHighlightImage;
    zebTypes::tPointer<cPlane> mPlane;
    bool mAxial;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mScaleModel;
    zebTypes::tPointer<tTextRegions> mTextRegions;
    zebTypes::tPointer<zebMath::cColor4<float>> mXLineColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mYLineColor;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mInteraction;
    zebTypes::tPointer<zebUI::cOverlayController> mOverlayController;
    zebTypes::tPointer<zebUI::cComponentRepaintListener> mRepaintListener;
};

} // namespace Pelorin
