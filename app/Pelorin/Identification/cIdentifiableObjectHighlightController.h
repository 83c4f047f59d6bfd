#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace Pelorin {

class cPelorinDataset;

// The highlight image of a view that shows labelled anatomy: an RGBA image of the size of the
// view's identifier image (made by the view's image factory) in which the dataset's highlighted
// structures have their colour-table colour, the structure under the pointer (while enabled)
// a lighter tint, and everything else is transparent. It is repainted whole when the selection
// of the state model changes (once per bracketed batch), when the current structure changes
// and when the identifier image has been written anew.
//
// Every rebuild and repaint runs on the main thread: the end of a write told on the writer's
// thread is handed to the main thread, so the image is never replaced or painted while another
// repaint runs, and the view takes the pixels when the image's busy flag goes back to false.
class cIdentifiableObjectHighlightController : public zebCore::cPropertyChangeListener,
                                               public zebSomadex::cIdentifiableObjectStateModelEventListener<int>,
                                               public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectHighlightController)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* HIGHLIGHT_IMAGE_PROPERTY;
    static const zebCore::cProperty* HIGHLIGHT_IMAGE_FACTORY_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_IMAGE_PROPERTY;
    static const zebCore::cProperty* PELORIN_DATASET_PROPERTY;

    using tEvent = zebSomadex::cIdentifiableObjectStateModelEvent<int>;

    cIdentifiableObjectHighlightController();
    ~cIdentifiableObjectHighlightController() override;

    // Whether the structure under the pointer is painted in its own tint; null refused. Read at
    // each repaint.
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    bool setEnabled(zebCore::cBoolean* enabled);
    // True for a view drawn without OpenGL (chooses the alphas); null refused.
    zebCore::cBoolean* getTwoDimensionalView() const { return mTwoDimensionalView.get(); }
    bool setTwoDimensionalView(zebCore::cBoolean* flag);

    zebImaging::cImage<unsigned char>* getHighlightImage() const { return mHighlightImage.get(); }
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImageFactory<unsigned char>* getHighlightImageFactory() const { return mFactory.get(); }
    // Stores the factory, then rebuilds the image with a repaint.
    bool setHighlightImageFactory(zebImaging::cImageFactory<unsigned char>* factory);
    zebImaging::cImage<short>* getIdentifiableObjectImage() const { return mIdentifierImage.get(); }
    // Follows the new image's writes (listening moves from the old one, also for the same
    // image), then rebuilds.
    bool setIdentifiableObjectImage(zebImaging::cImage<short>* image, const bool& update);
    // Held for the area controller; never read here.
    zebImaging::cIdentifiableObjectRectangleStore* getRectangleStore() const { return mRectangleStore.get(); }
    bool setRectangleStore(zebImaging::cIdentifiableObjectRectangleStore* store);
    cPelorinDataset* getPelorinDataset() const { return mDataset.get(); }
    // Moves the state-model listener from the old dataset's model to the new one's (to the end
    // of its list when it is the same); no repaint.
    bool setPelorinDataset(cPelorinDataset* dataset);
    // Repainted after this one.
    cIdentifiableObjectHighlightController* getLinkedController() const { return mLinkedController.get(); }
    bool setLinkedController(cIdentifiableObjectHighlightController* controller);

    // A new image of the identifier image's size and scale from the factory (nothing without
    // both), then a repaint when asked.
    void rebuildHighlightImage(const bool& update);
    // The whole image repainted inside its busy flag.
    void updateHighlightImage();
    // How many repaints ran.
    int getUpdateCount() const { return mUpdateCount; }

    // The current structure's changes (from the dataset's producer) and the identifier
    // image's busy flag.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // Selection changes repaint, at the end of a bracket when one is open.
    void objectsSelected(tEvent* event) override;
    void objectsDeselected(tEvent* event) override;
    void objectsAdded(tEvent* event) override;
    void objectsRemoved(tEvent* event) override;
    void stateChangeBegin(tEvent* event) override;
    void stateChangeEnd(tEvent* event) override;

private:
    cIdentifiableObjectHighlightController(const cIdentifiableObjectHighlightController&) = delete;
    cIdentifiableObjectHighlightController& operator=(const cIdentifiableObjectHighlightController&) = delete;

    void identifierImageWritten(const zebCore::cBoolean* flag, const bool& busy);
    void selectionChanged();

    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mHighlightImage;
    zebTypes::tPointer<zebImaging::cImageFactory<unsigned char>> mFactory;
    zebTypes::tPointer<zebImaging::cImage<short>> mIdentifierImage;
    zebTypes::tPointer<zebImaging::cIdentifiableObjectRectangleStore> mRectangleStore;
    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebCore::cBoolean> mTwoDimensionalView;
    zebTypes::tPointer<cIdentifiableObjectHighlightController> mLinkedController;
    bool mInStateChange = false;
    bool mWaitingForIdentifierImage = false;
    bool mSelectionChanged = false;
    bool mUpdating = false;
    int mUpdateCount = 0;
};

} // namespace Pelorin
