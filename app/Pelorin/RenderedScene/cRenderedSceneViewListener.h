#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Controls/cTextRegionListener.h"
#include "UI/Overlay/cTextRegion.h"

namespace Pelorin {

class cRenderedSceneView;

// Turns what can change about a rendered-scene view into typed callbacks, each behind a flag
// of its own so that nothing is watched that nobody wants: one of its five images replaced
// or its pixels written (the image's data buffer, whose change flag rises while a writer
// fills it), its list of text regions replaced or changed, or a listed region's text,
// enabled flag or rectangle. The callbacks are empty here; the rendered-scene view is its own
// listener. Main thread only.
class cRenderedSceneViewListener : public virtual zebCore::cEventListener, public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneViewListener)

    // The images, in the order the events are tested.
    enum eImage
    {
        COLOR = 0,
        HIGHLIGHT = 1,
        SURFACE = 2,
        DEPTH = 3,
        SURFACE_DEPTH = 4,
        IMAGE_COUNT = 5
    };

    // Receives the events of the view, its images, their buffers and its text-region list.
    class cRenderedSceneViewListenerChangeListener : public zebCore::cObjectListener,
                                                     public zebCore::cPropertyChangeListener,
                                                     public zebCore::cListListener<zebUI::cTextRegion*>
    {
    public:
        ZEB_DECLARE_CLASS(cRenderedSceneViewListenerChangeListener)
        explicit cRenderedSceneViewListenerChangeListener(cRenderedSceneViewListener* owner);
        ~cRenderedSceneViewListenerChangeListener() override;

        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void listAdded(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
        void listRemoving(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
        void listRemoved(zebCore::cListEvent<zebUI::cTextRegion*>* event) override;
        void detach() { mOwner = nullptr; }

    private:
        cRenderedSceneViewListener* mOwner;
    };

    // One per listed region: its enabled flag, rectangle and text.
    class cRenderedSceneViewListenerTextRegionListener : public zebUI::cTextRegionListener
    {
    public:
        ZEB_DECLARE_CLASS(cRenderedSceneViewListenerTextRegionListener)
        explicit cRenderedSceneViewListenerTextRegionListener(cRenderedSceneViewListener* owner);
        ~cRenderedSceneViewListenerTextRegionListener() override;

        void enabledChanged(zebCore::cPropertyChangeEvent* event) override;
        void rectangleChanged(zebCore::cPropertyChangeEvent* event) override;
        void textChanged(zebCore::cPropertyChangeEvent* event) override;
        void detach() { mOwner = nullptr; }

    private:
        cRenderedSceneViewListener* mOwner;
    };

    cRenderedSceneViewListener();
    ~cRenderedSceneViewListener() override;

    cRenderedSceneView* getRenderedSceneView() const { return mView; }
    // Detaches from the current view and attaches to the new one (none allowed).
    void setRenderedSceneView(cRenderedSceneView* view);

    bool isColorImageListenerEnabled() const { return mImageFlags[COLOR]; }
    bool isHighlightImageListenerEnabled() const { return mImageFlags[HIGHLIGHT]; }
    bool isSurfaceImageListenerEnabled() const { return mImageFlags[SURFACE]; }
    bool isDepthImageListenerEnabled() const { return mImageFlags[DEPTH]; }
    bool isSurfaceDepthImageListenerEnabled() const { return mImageFlags[SURFACE_DEPTH]; }
    // Also start or stop watching the image and its buffer while a view is attached.
    void setColorImageListenerEnabled(const bool& on) { setImageFlag(COLOR, on); }
    void setHighlightImageListenerEnabled(const bool& on) { setImageFlag(HIGHLIGHT, on); }
    void setSurfaceImageListenerEnabled(const bool& on) { setImageFlag(SURFACE, on); }
    void setDepthImageListenerEnabled(const bool& on) { setImageFlag(DEPTH, on); }
    void setSurfaceDepthImageListenerEnabled(const bool& on) { setImageFlag(SURFACE_DEPTH, on); }

    bool isTextRegionsInsertedListenerEnabled() const { return mInsertedFlag; }
    bool isTextRegionsRemovedListenerEnabled() const { return mRemovedFlag; }
    bool isTextRegionsListenerEnabled() const { return mRegionsFlag; }
    bool isTextRegionEnabledListenerEnabled() const { return mEnabledFlag; }
    bool isTextRegionRectangleListenerEnabled() const { return mRectangleFlag; }
    void setTextRegionsInsertedListenerEnabled(const bool& on) { mInsertedFlag = on; }
    void setTextRegionsRemovedListenerEnabled(const bool& on) { mRemovedFlag = on; }
    void setTextRegionsListenerEnabled(const bool& on) { mRegionsFlag = on; }
    void setTextRegionEnabledListenerEnabled(const bool& on) { mEnabledFlag = on; }
    void setTextRegionRectangleListenerEnabled(const bool& on) { mRectangleFlag = on; }

    virtual void colorImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void highlightImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void surfaceImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void depthImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void surfaceDepthImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void textRegionsInserted(zebCore::cListEvent<zebUI::cTextRegion*>* event) {}
    virtual void textRegionsRemoved(zebCore::cListEvent<zebUI::cTextRegion*>* event) {}
    virtual void textRegionsChanged(zebCore::cEvent* event) {}
    virtual void textRegionEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void textRegionRectangleChanged(zebCore::cPropertyChangeEvent* event) {}

    // How many adapters follow regions now (the region list's length).
    int getTextRegionAdapterCount() const { return mAdapters->size(); }
    zebUI::cTextRegion* getTextRegionOfAdapter(const int& index) const;

private:
    friend class cRenderedSceneViewListenerChangeListener;
    friend class cRenderedSceneViewListenerTextRegionListener;
    using tAdapters = zebCore::cArrayList<cRenderedSceneViewListenerTextRegionListener*>;

    void setImageFlag(const int& kind, const bool& on);
    zebCore::cEventProducer* imageOf(const int& kind) const;
    static zebCore::cEventProducer* bufferOf(zebCore::cEventProducer* image);
    void watchImage(zebCore::cEventProducer* image, const bool& on);
    void imageChanged(const int& kind, zebCore::cPropertyChangeEvent* event);
    void attachRegions();
    void detachRegions();
    void handle(zebCore::cPropertyChangeEvent* event);
    void viewReleased();

    cRenderedSceneView* mView = nullptr;
    bool mImageFlags[IMAGE_COUNT] = {false, false, false, false, false};
    bool mInsertedFlag = false;
    bool mRemovedFlag = false;
    bool mRegionsFlag = false;
    bool mEnabledFlag = false;
    bool mRectangleFlag = false;
    zebTypes::tPointer<cRenderedSceneViewListenerChangeListener> mChangeListener;
    zebTypes::tPointer<tAdapters> mAdapters;
};

} // namespace Pelorin
