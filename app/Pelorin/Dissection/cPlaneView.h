#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Dissection/cPlane.h"

namespace Pelorin {

// The base of the components that show the application's planes (the rendered-scene views,
// the planes popup and the planes dock). The plane manager, published under PLANE_MANAGER,
// fills the view's plane list: all its planes when the view joins, then each plane it adds or
// removes. The view turns what happens to the list and its planes into hooks, empty here:
// planesChanged after planes came or went, planeAdded for each new plane, planeRemoved for
// each plane about to go, planeChanged for a property of a listed plane or the pixels of its
// image. Flag changes of a plane are the flags' own events. Main thread only.
class cPlaneView : public virtual zebCore::cEventProducer, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cPlaneView)
    using tPlanes = zebCore::cArrayList<cPlane*>;

    // Watches the list of the view and its planes for the view.
    class cPlaneViewListListener : public zebCore::cPropertyChangeListener, public zebCore::cListListener<cPlane*>
    {
    public:
        ZEB_DECLARE_CLASS(cPlaneViewListListener)
        explicit cPlaneViewListListener(cPlaneView* view);
        ~cPlaneViewListListener() override;

        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void listAdded(zebCore::cListEvent<cPlane*>* event) override;
        void listRemoving(zebCore::cListEvent<cPlane*>* event) override;
        void listRemoved(zebCore::cListEvent<cPlane*>* event) override;
        void listElementChanging(zebCore::cListEvent<cPlane*>* event) override;
        void listElementChanged(zebCore::cListEvent<cPlane*>* event) override;

    private:
        void watch(cPlane* plane, const bool& on);
        cPlaneView* mView;
    };

    // Joins the plane manager published now (its planes reach only this base's empty hooks)
    // and any published later.
    cPlaneView();
    ~cPlaneView() override;

    // Changed only by the plane manager.
    tPlanes* getPlanes() const { return mPlanes.get(); }

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

    virtual void planesChanged(zebCore::cListEvent<cPlane*>* event) {}
    virtual void planeOpacityChanged() {}
    virtual void planeChanged() {}
    virtual void planeAdded(cPlane* plane) {}
    virtual void planeRemoved(cPlane* plane) {}

private:
    void joinPlaneManager();

    cPlaneView(const cPlaneView&) = delete;
    cPlaneView& operator=(const cPlaneView&) = delete;

    zebTypes::tPointer<tPlanes> mPlanes;
    zebTypes::tPointer<cPlaneViewListListener> mListListener;
};

} // namespace Pelorin
