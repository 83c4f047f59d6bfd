#include "UI/Component/cContainerListener.h"

#include "Core/Collections/cListListener.h"
#include "Math/Rectangles/cBoundedRectangleListener.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

// The object that subscribes for the adaptor: to the container (its destruction and its
// replaced component bounds and layout manager), to the component bounds' values, to the
// child list and to the layout manager's laying-out boolean.
class cContainerListener::cContainerListenerChangeListener : public zebCore::cObjectListener,
                                                             public zebCore::cPropertyChangeListener,
                                                             public zebMath::cBoundedRectangleListener<int>,
                                                             public zebCore::cListListener<cComponent*>
{
    using Bounds = zebMath::cBoundedRectangleListener<int>;

public:
    ZEB_DECLARE_CLASS(cContainerListenerChangeListener)

    explicit cContainerListenerChangeListener(cContainerListener* owner)
        : mOwner(owner)
    {
    }

    void objectReleased(zebCore::cObject* object) override
    {
        if (mOwner != nullptr && mOwner->mContainer != nullptr &&
            object == static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mOwner->mContainer)))
            mOwner->setContainer(nullptr);
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        cContainer* container = mOwner != nullptr ? mOwner->mContainer : nullptr;
        if (container == nullptr)
            return;
        const zebCore::cObject* source = event->getSource();
        if (source == static_cast<zebCore::cObject*>(container->getLayoutManager()->getLayoutInProgress())) {
            mOwner->layoutManagerLayingOutChanged(event);
            return;
        }
        if (source != static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(container)))
            return;
        if (event->getProperty() == cContainer::COMPONENT_BOUNDS_PROPERTY) {
            this->setBoundedRectangle(container->getComponentBounds());
        } else if (event->getProperty() == cContainer::LAYOUT_MANAGER_PROPERTY && mOwner->isLayoutManagerListenerEnabled()) {
            if (auto* old = dynamic_cast<cLayoutManager*>(event->getOldValue()))
                old->getLayoutInProgress()->removePropertyChangeListener(this);
            if (auto* now = dynamic_cast<cLayoutManager*>(event->getNewValue()))
                now->getLayoutInProgress()->addPropertyChangeListener(this);
        }
    }

    void setBoundedRectangle(zebMath::cBoundedRectangle<int>* rectangle) { this->setRectangle(rectangle); }
    void setBoundsBits(int bits, bool on) { this->setListenerBits(bits, on); }

    // Rectangle callbacks.
    void locationChanged(zebCore::cPropertyChangeEvent* e) override { mOwner->componentBoundsLocationChanged(e); }
    bool locationChanging(zebCore::cModifiableChangeEvent* e) override { return mOwner->componentBoundsLocationModified(e); }
    void sizeChanged(zebCore::cPropertyChangeEvent* e) override { mOwner->componentBoundsSizeChanged(e); }
    bool sizeChanging(zebCore::cModifiableChangeEvent* e) override { return mOwner->componentBoundsSizeModified(e); }
    void maximumSizeChanged(zebCore::cPropertyChangeEvent* e) override { mOwner->componentBoundsMaximumSizeChanged(e); }
    bool maximumSizeChanging(zebCore::cModifiableChangeEvent* e) override
    {
        return mOwner->componentBoundsMaximumSizeModified(e);
    }
    void minimumSizeChanged(zebCore::cPropertyChangeEvent* e) override { mOwner->componentBoundsMinimumSizeChanged(e); }
    bool minimumSizeChanging(zebCore::cModifiableChangeEvent* e) override
    {
        return mOwner->componentBoundsMinimumSizeModified(e);
    }
    void preferredSizeChanged(zebCore::cPropertyChangeEvent* e) override
    {
        mOwner->componentBoundsPreferredSizeChanged(e);
    }
    bool preferredSizeChanging(zebCore::cModifiableChangeEvent* e) override
    {
        return mOwner->componentBoundsPreferredSizeModified(e);
    }

    // List callbacks.
    void listAdded(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsInserted(e); }
    void listAdding(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsInserting(e); }
    void listRemoved(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsRemoved(e); }
    void listRemoving(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsRemoving(e); }
    void listElementChanged(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsChanged(e); }
    void listElementChanging(zebCore::cListEvent<cComponent*>* e) override { mOwner->componentsChanging(e); }

    cContainerListener* mOwner;
};

cContainerListener::cContainerListener()
    : mChangeListener(new cContainerListenerChangeListener(this))
{
}

cContainerListener::~cContainerListener()
{
    setContainer(nullptr);
    mChangeListener->mOwner = nullptr;
}

void cContainerListener::setContainer(cContainer* container)
{
    if (container == mContainer)
        return;
    cContainerListenerChangeListener* change = mChangeListener.get();
    if (mContainer != nullptr) {
        auto* object = static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mContainer));
        object->removeObjectListener(change);
        mContainer->removePropertyChangeListener(change);
        change->setBoundedRectangle(nullptr);
        change->setList(nullptr);
        if (isLayoutManagerListenerEnabled())
            mContainer->getLayoutManager()->getLayoutInProgress()->removePropertyChangeListener(change);
    }
    mContainer = container;
    if (mContainer == nullptr)
        return;
    static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mContainer))->addObjectListener(change);
    mContainer->addPropertyChangeListener(change);
    change->setBoundedRectangle(mContainer->getComponentBounds());
    change->setList(mContainer->getComponents());
    if (isLayoutManagerListenerEnabled())
        mContainer->getLayoutManager()->getLayoutInProgress()->addPropertyChangeListener(change);
}

void cContainerListener::setFlag(unsigned bit, bool on)
{
    if (((mFlags & bit) != 0) == on)
        return;
    mFlags = on ? (mFlags | bit) : (mFlags & ~bit);
    applyFlag(bit, on);
}

void cContainerListener::applyFlag(unsigned bit, bool on)
{
    using B = zebMath::cBoundedRectangleListener<int>;
    cContainerListenerChangeListener* change = mChangeListener.get();
    switch (bit) {
    case LOCATION: change->setBoundsBits(B::LOCATION_CHANGED, on); break;
    case LOCATION_MODIFIED: change->setBoundsBits(B::LOCATION_CHANGING, on); break;
    case SIZE: change->setBoundsBits(B::SIZE_CHANGED, on); break;
    case SIZE_MODIFIED: change->setBoundsBits(B::SIZE_CHANGING, on); break;
    case MAXIMUM_SIZE: change->setBoundsBits(B::MAXIMUM_SIZE_CHANGED, on); break;
    case MAXIMUM_SIZE_MODIFIED: change->setBoundsBits(B::MAXIMUM_SIZE_CHANGING, on); break;
    case MINIMUM_SIZE: change->setBoundsBits(B::MINIMUM_SIZE_CHANGED, on); break;
    case MINIMUM_SIZE_MODIFIED: change->setBoundsBits(B::MINIMUM_SIZE_CHANGING, on); break;
    case PREFERRED_SIZE: change->setBoundsBits(B::PREFERRED_SIZE_CHANGED, on); break;
    case PREFERRED_SIZE_MODIFIED: change->setBoundsBits(B::PREFERRED_SIZE_CHANGING, on); break;
    case INSERTED: change->setListensToAdded(on); break;
    case INSERTING: change->setListensToAdding(on); break;
    case REMOVED: change->setListensToRemoved(on); break;
    case REMOVING: change->setListensToRemoving(on); break;
    case CHANGED: change->setListensToElementChanged(on); break;
    case CHANGING: change->setListensToElementChanging(on); break;
    case LAYOUT_MANAGER:
        if (mContainer != nullptr) {
            zebCore::cBoolean* layingOut = mContainer->getLayoutManager()->getLayoutInProgress();
            if (on)
                layingOut->addPropertyChangeListener(change);
            else
                layingOut->removePropertyChangeListener(change);
        }
        break;
    default: break;
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cContainerListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cContainerListener::cContainerListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebMath::cBoundedRectangleListener<int>,
                 zebCore::cListListener<zebUI::cComponent*>)
