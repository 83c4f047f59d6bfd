/*
 * Translates events of a view's plane list into the view's hooks and keeps the listeners on the
 * planes matched to the list's content. The plane manager fills the list, and the nested listener
 * then calls watch and the hooks. Registrations are dropped in the events that come before a
 * change, while the old planes can still be read by index, and made in those that come after it.
 */
#include "Pelorin/Dissection/cPlaneView.h"

#include "Core/Events/cEvent.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

cPlaneView::cPlaneViewListListener::cPlaneViewListListener(cPlaneView* view)
    : mView(view)
{
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToRemoved(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(view->getPlanes());
}

cPlaneView::cPlaneViewListListener::~cPlaneViewListListener()
{
    setList(nullptr);
}

// Registers on the plane and on the update flag of its image's buffer. A missing image or buffer
// leaves just the plane registration. The off call must find the same image that was registered,
// which is why propertyChange moves the flag registration when the image is replaced.
void cPlaneView::cPlaneViewListListener::watch(cPlane* plane, const bool& on)
{
    if (plane == nullptr)
        return;
    zebImaging::cImage<unsigned char>* image = plane->getPlaneImage();
    zebCore::cBoolean* flag = image != nullptr && image->getDataBuffer() ? image->getDataBuffer()->getUpdateFlag() : nullptr;
    if (on) {
        plane->addPropertyChangeListener(this);
        if (flag != nullptr)
            flag->addPropertyChangeListener(this);
    } else {
        plane->removePropertyChangeListener(this);
        if (flag != nullptr)
            flag->removePropertyChangeListener(this);
    }
}

void cPlaneView::cPlaneViewListListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event->getProperty() == cPlane::PLANE_IMAGE_PROPERTY) {
        // When image A gives way to B, A's flag is released and B's is taken. Null values fail the
        // cast and are skipped, so a first or a cleared image works too.
        for (const zebCore::cObject* value : {event->getOldValue(), event->getNewValue()}) {
            const auto* image = dynamic_cast<const zebImaging::cImage<unsigned char>*>(value);
            if (image == nullptr || !image->getDataBuffer())
                continue;
            if (value == event->getOldValue())
                image->getDataBuffer()->getUpdateFlag()->removePropertyChangeListener(this);
            else
                image->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(this);
        }
    }
    mView->planeChanged();
}

// The range is inclusive, so from 2 to 4 covers three planes. planesChanged runs before the new
// planes are watched or announced.
void cPlaneView::cPlaneViewListListener::listAdded(zebCore::cListEvent<cPlane*>* event)
{
    mView->planesChanged(event);
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cPlane* plane = mView->getPlanes()->get(i);
        watch(plane, true);
        mView->planeAdded(plane);
    }
}

void cPlaneView::cPlaneViewListListener::listRemoving(zebCore::cListEvent<cPlane*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cPlane* plane = mView->getPlanes()->get(i);
        watch(plane, false);
        mView->planeRemoved(plane);
    }
}

void cPlaneView::cPlaneViewListListener::listRemoved(zebCore::cListEvent<cPlane*>* event)
{
    mView->planesChanged(event);
}

// A replacement calls planeRemoved for the old planes here, then planesChanged and planeAdded from
// listElementChanged, so a view sees it as a removal followed by an addition.
void cPlaneView::cPlaneViewListListener::listElementChanging(zebCore::cListEvent<cPlane*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cPlane* plane = mView->getPlanes()->get(i);
        watch(plane, false);
        mView->planeRemoved(plane);
    }
}

void cPlaneView::cPlaneViewListListener::listElementChanged(zebCore::cListEvent<cPlane*>* event)
{
    mView->planesChanged(event);
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cPlane* plane = mView->getPlanes()->get(i);
        watch(plane, true);
        mView->planeAdded(plane);
    }
}

cPlaneView::cPlaneView()
    : mPlanes(new tPlanes(0))
{
    // The listener's constructor reads mPlanes, so the list is created first. The listener must
    // also be in place before joinPlaneManager, or planes added by the manager would go unwatched.
    mListListener = new cPlaneViewListListener(this);
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(cObservedObjectType::PLANE_MANAGER,
                                                                                    this, false);
    joinPlaneManager();
}

cPlaneView::~cPlaneView()
{
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(
        cObservedObjectType::PLANE_MANAGER, this);
    // The listener goes before the list, so that it detaches while this view still holds the list.
    mListListener = nullptr;
    mPlanes = nullptr;
}

// With no manager published yet this does nothing; observablePropertyChanged tries again when one
// arrives.
void cPlaneView::joinPlaneManager()
{
    if (cPlaneManager* manager =
            zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
        manager->addPlaneView(this);
}

void cPlaneView::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key == cObservedObjectType::PLANE_MANAGER.get())
        joinPlaneManager();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneView, ZEB_FACTORY(Pelorin::cPlaneView), zebCore::cEventProducer, zebCore::cObservablePropertyListener)
ZEB_DEFINE_CLASS(Pelorin::cPlaneView::cPlaneViewListListener, ZEB_NO_FACTORY, zebCore::cPropertyChangeListener,
                 zebCore::cListListener<Pelorin::cPlane*>)
