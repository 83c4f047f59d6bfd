#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"

namespace Pelorin {

class cPelorinDataset;

// The highlight image of a view that shows labelled anatomy: an RGBA image of the size of the
// view's identifier image (made by the view's image factory), repainted when the identifier
// image has been written anew, from the dataset's highlighted structures. The structure
// lists' work paints its pixels and follows the state model and the current structure; what is
// here makes, holds and hands out the image, and keeps every rebuild and repaint on the main
// thread: the end of a write told on another thread is handed to the main thread, so the image
// is never replaced while a repaint writes it.
class cIdentifiableObjectHighlightController : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectHighlightController)

    cIdentifiableObjectHighlightController();
    ~cIdentifiableObjectHighlightController() override;

    // Whether the structure under the pointer is painted in its own tint; null refused.
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    bool setEnabled(zebCore::cBoolean* enabled);
    // True for a view drawn without OpenGL; null refused.
    zebCore::cBoolean* getTwoDimensionalView() const { return mTwoDimensionalView.get(); }
    bool setTwoDimensionalView(zebCore::cBoolean* flag);

    zebImaging::cImage<unsigned char>* getHighlightImage() const { return mHighlightImage.get(); }
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image);
    zebImaging::cImageFactory<unsigned char>* getHighlightImageFactory() const { return mFactory.get(); }
    // Stores the factory, then rebuilds the image with a repaint.
    bool setHighlightImageFactory(zebImaging::cImageFactory<unsigned char>* factory);
    zebImaging::cImage<short>* getIdentifiableObjectImage() const { return mIdentifierImage.get(); }
    // Follows the new image's writes (listening moves from the old one), then rebuilds.
    bool setIdentifiableObjectImage(zebImaging::cImage<short>* image, const bool& update);
    zebImaging::cIdentifiableObjectRectangleStore* getRectangleStore() const { return mRectangleStore.get(); }
    bool setRectangleStore(zebImaging::cIdentifiableObjectRectangleStore* store);
    cPelorinDataset* getPelorinDataset() const { return mDataset.get(); }
    bool setPelorinDataset(cPelorinDataset* dataset);

    // A new transparent RGBA image of the identifier image's size and scale from the factory
    // (nothing without both), then a repaint when asked.
    void rebuildHighlightImage(const bool& update);
    // The whole image repainted inside its busy flag.
    void updateHighlightImage();
    // How many repaints ran (all on the main thread).
    int getUpdateCount() const { return mUpdateCount; }

    // The end of a write of the identifier image repaints (on the main thread).
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cIdentifiableObjectHighlightController(const cIdentifiableObjectHighlightController&) = delete;
    cIdentifiableObjectHighlightController& operator=(const cIdentifiableObjectHighlightController&) = delete;

    void identifierImageWritten(const zebCore::cBoolean* flag, const bool& busy);

    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mHighlightImage;
    zebTypes::tPointer<zebImaging::cImageFactory<unsigned char>> mFactory;
    zebTypes::tPointer<zebImaging::cImage<short>> mIdentifierImage;
    zebTypes::tPointer<zebImaging::cIdentifiableObjectRectangleStore> mRectangleStore;
    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebCore::cBoolean> mTwoDimensionalView;
    bool mWaitingForIdentifierImage = false;
    int mUpdateCount = 0;
};

} // namespace Pelorin
