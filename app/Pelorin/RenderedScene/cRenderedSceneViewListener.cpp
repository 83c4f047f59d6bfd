/*
 * Follows one rendered-scene view through two kinds of helper: a change listener registered on the
 * view, its region list, the wanted images and their buffers, and an adapter for each listed
 * region. Property events run into handle(), which tells them apart by their source and passes
 * them to the virtual callback concerned. setRenderedSceneView() undoes the registrations on the
 * old view before mView changes and makes them on the new one after. The adapter list runs
 * parallel to the region list, index for index, so the list handlers must keep the two in step.
 */
#include "Pelorin/RenderedScene/cRenderedSceneViewListener.h"

#include "Core/Events/cEvent.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"

namespace Pelorin {

namespace renderedSceneListenerParts {

// Must pair each kind with the same image as imageOf() and imageChanged() do. SURFACE_DEPTH is
// what reaches the default branch, since the caller loops from 0 to 4.
const zebCore::cProperty* imageProperty(const int& kind)
{
    switch (kind) {
    case cRenderedSceneViewListener::COLOR:
        return cRenderedSceneView::COLOR_IMAGE_PROPERTY;
    case cRenderedSceneViewListener::HIGHLIGHT:
        return cRenderedSceneView::HIGHLIGHT_IMAGE_PROPERTY;
    case cRenderedSceneViewListener::SURFACE:
        return cRenderedSceneView::SURFACE_IMAGE_PROPERTY;
    case cRenderedSceneViewListener::DEPTH:
        return cRenderedSceneView::DEPTH_IMAGE_PROPERTY;
    default:
        return cRenderedSceneView::SURFACE_DEPTH_IMAGE_PROPERTY;
    }
}

// Event values arrive as const objects, while adding or removing a listener needs a mutable
// producer. A null value, or an object that is no producer, comes back as null, which the callers
// skip.
zebCore::cEventProducer* producerOf(const zebCore::cObject* value)
{
    return dynamic_cast<zebCore::cEventProducer*>(const_cast<zebCore::cObject*>(value));
}

} // namespace renderedSceneListenerParts


// --- the change listener -------------------------------------------------------------------

cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::cRenderedSceneViewListenerChangeListener(
    cRenderedSceneViewListener* owner)
    : mOwner(owner)
{
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToRemoved(true);
}

cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::~cRenderedSceneViewListenerChangeListener()
{
    setList(nullptr);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    // The cast goes through cComponent, the base the listener was registered on, to compare object
    // addresses; the release of another object is ignored.
    if (mOwner != nullptr && mOwner->mView != nullptr &&
        object == static_cast<zebCore::cObject*>(static_cast<zebUI::cComponent*>(mOwner->mView)))
        mOwner->viewReleased();
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::propertyChange(
    zebCore::cPropertyChangeEvent* event)
{
    if (mOwner != nullptr)
        mOwner->handle(event);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::listAdded(
    zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    if (mOwner == nullptr || mOwner->mView == nullptr)
        return;
    cRenderedSceneView::tTextRegions* regions = mOwner->mView->getTextRegions();
    // The range is inclusive and its regions are read from the view's list by their new indexes.
    // Inserting in rising order keeps the lists parallel: regions added at 2 to 3 put new adapters
    // at 2 and 3 and push the old adapter 2 to 4.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        auto* adapter = new cRenderedSceneViewListenerTextRegionListener(mOwner);
        adapter->setTextRegion(regions->get(i));
        mOwner->mAdapters->insert(i, adapter);
    }
    // Called once the adapters are in place, so the callback can already look them up by index.
    if (mOwner->mInsertedFlag)
        mOwner->textRegionsInserted(event);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::listRemoving(
    zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    if (mOwner == nullptr)
        return;
    // Runs from the top down because removeAt() shifts what follows: for 1 to 3 it takes 3, 2, 1,
    // while a rising loop would take 1 and then the old 3.
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i) {
        if (i < 0 || i >= mOwner->mAdapters->size())
            continue;
        cRenderedSceneViewListenerTextRegionListener* adapter = mOwner->mAdapters->get(i);
        // The owner pointer goes first, so nothing the adapter hears while letting go of its
        // region can reach the callbacks.
        adapter->detach();
        adapter->setTextRegion(nullptr);
        mOwner->mAdapters->removeAt(i);
    }
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener::listRemoved(
    zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    // The adapters were dropped in listRemoving(), so the callback sees the adapter list already
    // shortened.
    if (mOwner != nullptr && mOwner->mRemovedFlag)
        mOwner->textRegionsRemoved(event);
}

// --- the text-region adapter ----------------------------------------------------------------

cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener::cRenderedSceneViewListenerTextRegionListener(
    cRenderedSceneViewListener* owner)
    : mOwner(owner)
{
    setEnabledListenerEnabled(true);
    setFontListenerEnabled(true);
    setHorizontalTextAlignmentListenerEnabled(true);
    setVerticalTextAlignmentListenerEnabled(true);
    setRectangleListenerEnabled(true);
    setTextListenerEnabled(true);
}

cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener::~cRenderedSceneViewListenerTextRegionListener()
{
    setTextRegion(nullptr);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener::enabledChanged(
    zebCore::cPropertyChangeEvent* event)
{
    if (mOwner != nullptr && mOwner->mEnabledFlag)
        mOwner->textRegionEnabledChanged(event);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener::rectangleChanged(
    zebCore::cPropertyChangeEvent* event)
{
    if (mOwner != nullptr && mOwner->mRectangleFlag)
        mOwner->textRegionRectangleChanged(event);
}

void cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener::textChanged(
    zebCore::cPropertyChangeEvent* event)
{
    // Text edits share mRegionsFlag and textRegionsChanged() with the replacement of the whole
    // list in handle().
    if (mOwner != nullptr && mOwner->mRegionsFlag)
        mOwner->textRegionsChanged(event);
}

// --- the listener ------------------------------------------------------------------------------

cRenderedSceneViewListener::cRenderedSceneViewListener()
    : mChangeListener(new cRenderedSceneViewListenerChangeListener(this))
    , mAdapters(new tAdapters(0))
{
}

cRenderedSceneViewListener::~cRenderedSceneViewListener()
{
    setRenderedSceneView(nullptr);
    // Should the change listener live on beyond this object, its handlers find a null owner and do
    // nothing.
    mChangeListener->detach();
}

zebUI::cTextRegion* cRenderedSceneViewListener::getTextRegionOfAdapter(const int& index) const
{
    return index >= 0 && index < mAdapters->size() ? mAdapters->get(index)->getTextRegion() : nullptr;
}

zebCore::cEventProducer* cRenderedSceneViewListener::imageOf(const int& kind) const
{
    if (mView == nullptr)
        return nullptr;
    switch (kind) {
    case COLOR:
        return mView->getColorImage();
    case HIGHLIGHT:
        return mView->getHighlightImage();
    case SURFACE:
        return mView->getSurfaceImage();
    case DEPTH:
        return mView->getDepthImage();
    default:
        return mView->getSurfaceDepthImage();
    }
}

// The pixel type decides the cast: bytes for colour, highlight and surface, floats for the two
// depths. A null image fails both casts and gives null.
zebCore::cEventProducer* cRenderedSceneViewListener::bufferOf(zebCore::cEventProducer* image)
{
    if (auto* bytes = dynamic_cast<zebImaging::cImage<unsigned char>*>(image))
        return bytes->getDataBuffer();
    if (auto* floats = dynamic_cast<zebImaging::cImage<float>*>(image))
        return floats->getDataBuffer();
    return nullptr;
}

void cRenderedSceneViewListener::watchImage(zebCore::cEventProducer* image, const bool& on)
{
    if (image == nullptr)
        return;
    // Replacing the buffer and writing into it are reported by different producers, the image and
    // the buffer, so both are watched.
    zebCore::cEventProducer* buffer = bufferOf(image);
    if (on) {
        image->addPropertyChangeListener(mChangeListener);
        if (buffer != nullptr)
            buffer->addPropertyChangeListener(mChangeListener);
    } else {
        image->removePropertyChangeListener(mChangeListener);
        if (buffer != nullptr)
            buffer->removePropertyChangeListener(mChangeListener);
    }
}

void cRenderedSceneViewListener::setImageFlag(const int& kind, const bool& on)
{
    // An unchanged flag stops here, so switching on twice does not register the listener twice.
    // The flag also records which images are watched, which setRenderedSceneView() relies on when
    // it lets go of a view.
    if (mImageFlags[kind] == on)
        return;
    mImageFlags[kind] = on;
    if (mView != nullptr)
        watchImage(imageOf(kind), on);
}

void cRenderedSceneViewListener::imageChanged(const int& kind, zebCore::cPropertyChangeEvent* event)
{
    switch (kind) {
    case COLOR:
        colorImageChanged(event);
        break;
    case HIGHLIGHT:
        highlightImageChanged(event);
        break;
    case SURFACE:
        surfaceImageChanged(event);
        break;
    case DEPTH:
        depthImageChanged(event);
        break;
    default:
        surfaceDepthImageChanged(event);
        break;
    }
}

// Needs a non-null mView and an empty adapter list, because it appends. Regions already listed get
// their adapters from the loop, in list order; a null list leaves none.
void cRenderedSceneViewListener::attachRegions()
{
    cRenderedSceneView::tTextRegions* regions = mView->getTextRegions();
    if (regions == nullptr)
        return;
    mChangeListener->setList(regions);
    for (int i = 0; i < regions->size(); ++i) {
        auto* adapter = new cRenderedSceneViewListenerTextRegionListener(this);
        adapter->setTextRegion(regions->get(i));
        mAdapters->add(adapter);
    }
}

void cRenderedSceneViewListener::detachRegions()
{
    // The list is let go before the adapters, so no list event can touch mAdapters while it is
    // being emptied.
    mChangeListener->setList(nullptr);
    for (int i = 0; i < mAdapters->size(); ++i) {
        mAdapters->get(i)->detach();
        mAdapters->get(i)->setTextRegion(nullptr);
    }
    mAdapters->clear();
}

void cRenderedSceneViewListener::setRenderedSceneView(cRenderedSceneView* view)
{
    if (view == mView)
        return;
    // imageOf() reads mView, so the old images must be unwatched while mView still points to the
    // old view.
    if (mView != nullptr) {
        auto* component = static_cast<zebUI::cComponent*>(mView);
        component->removeObjectListener(mChangeListener);
        component->removePropertyChangeListener(mChangeListener);
        detachRegions();
        for (int kind = 0; kind < IMAGE_COUNT; ++kind)
            if (mImageFlags[kind])
                watchImage(imageOf(kind), false);
    }
    mView = view;
    if (mView != nullptr) {
        auto* component = static_cast<zebUI::cComponent*>(mView);
        component->addObjectListener(mChangeListener);
        component->addPropertyChangeListener(mChangeListener);
        attachRegions();
        for (int kind = 0; kind < IMAGE_COUNT; ++kind)
            if (mImageFlags[kind])
                watchImage(imageOf(kind), true);
    }
}

void cRenderedSceneViewListener::viewReleased()
{
    // A counted view tells this before any of its destructors ran: it is detached whole, its
    // images unwatched. One that is not counted tells it from its last destructor, when only
    // its object core is left.
    auto* component = static_cast<zebUI::cComponent*>(mView);
    if (component->isCounted()) {
        setRenderedSceneView(nullptr);
        return;
    }
    // Here the view's own getters are left alone, since calling into an already destroyed part is
    // undefined. The adapters just lose their owner and mView is cleared directly.
    mChangeListener->setList(nullptr);
    for (int i = 0; i < mAdapters->size(); ++i)
        mAdapters->get(i)->detach();
    mAdapters->clear();
    mView = nullptr;
}

void cRenderedSceneViewListener::handle(zebCore::cPropertyChangeEvent* event)
{
    if (mView == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    // A pixel write has the buffer as its source, matched here against the buffers the images hold
    // now. No flag is tested, since a buffer gets this listener only through a watched image.
    for (int kind = 0; kind < IMAGE_COUNT; ++kind) {
        zebCore::cEventProducer* image = imageOf(kind);
        if (image != nullptr && source == bufferOf(image)) {
            imageChanged(kind, event);
            return;
        }
    }
    for (int kind = 0; kind < IMAGE_COUNT; ++kind) {
        zebCore::cEventProducer* image = imageOf(kind);
        if (image == nullptr || source != image)
            continue;
        // Kinds 0 to 2 are byte images, 3 and 4 float ones, and each image type has its own
        // property object. For DEPTH, 3 < 3 is false, so the float property is compared.
        const bool bytes = kind < DEPTH;
        if (event->getProperty() != (bytes ? zebImaging::cImage<unsigned char>::DATA_BUFFER_PROPERTY
                                           : zebImaging::cImage<float>::DATA_BUFFER_PROPERTY))
            continue;
        // Moves the listener from the replaced buffer to the one the image holds now; otherwise
        // writes to the new buffer would go unheard.
        if (zebCore::cEventProducer* old = renderedSceneListenerParts::producerOf(event->getOldValue()))
            old->removePropertyChangeListener(mChangeListener);
        if (zebCore::cEventProducer* buffer = bufferOf(image))
            buffer->addPropertyChangeListener(mChangeListener);
        imageChanged(kind, event);
        return;
    }
    // Other properties of a watched image end here; what follows handles only the view's own
    // properties.
    if (source != static_cast<zebCore::cEventProducer*>(static_cast<zebUI::cComponent*>(mView)))
        return;
    const zebCore::cProperty* property = event->getProperty();
    for (int kind = 0; kind < IMAGE_COUNT; ++kind) {
        if (property != renderedSceneListenerParts::imageProperty(kind))
            continue;
        // imageOf() gives the view's current image, so the replaced one is taken from the event.
        // The new image is watched, and the callback called, only with its flag on.
        watchImage(renderedSceneListenerParts::producerOf(event->getOldValue()), false);
        if (mImageFlags[kind]) {
            watchImage(renderedSceneListenerParts::producerOf(event->getNewValue()), true);
            imageChanged(kind, event);
        }
        return;
    }
    if (property == cRenderedSceneView::TEXT_REGIONS_PROPERTY) {
        // The adapters are rebuilt even with mRegionsFlag off, because the enabled and rectangle
        // callbacks depend on them too.
        detachRegions();
        attachRegions();
        if (mRegionsFlag)
            textRegionsChanged(event);
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneViewListener, ZEB_NO_FACTORY, zebCore::cEventListener, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneViewListener::cRenderedSceneViewListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneViewListener::cRenderedSceneViewListenerTextRegionListener, ZEB_NO_FACTORY,
                 zebUI::cTextRegionListener)
