#include "UI/Component/cContainer.h"

#include "Math/Tuples/cTupleAggregator.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

cContainer::cContainer(const bool& topLevel)
    : cComponent(topLevel)
    , mComponentBounds(new zebMath::cBoundedRectangle<int>())
    , mInset(new zebMath::cInset<int>())
    , mComponents(new zebCore::cArrayList<cComponent*>(0))
    , mLayoutManager(new cLayoutManager())
{
    mInsetAggregation = new zebMath::cTupleAggregationController<int>();
    mInsetAggregation->setAggregator(new zebMath::cSummationTupleAggregator<int>());
    mInsetAggregation->update();
    mInsetAggregation->setOutputTuple(new zebMath::cInset<int>());
    mInsetAggregation->getInputTuples()->add(mInset.get());

    mInsetOutsetController = new zebMath::cInsetOutsetController<int>();
    mInsetOutsetController->setInset(getAggregatedInset());
    mInsetOutsetController->setInsetRectangle(mComponentBounds.get());
    mInsetOutsetController->setOutsetRectangle(getBounds());

    mMaximumSizeOutsetController = new zebMath::cOutsetController<int>();
    mMaximumSizeOutsetController->setInset(getAggregatedInset());
    mMaximumSizeOutsetController->setInputDimension(mLayoutManager->getMaximumSize());
    mMaximumSizeOutsetController->setOutputDimension(new zebMath::cDimension2<int>(0, 0));
    mMaximumSizeOutsetController->update();
    mMinimumSizeOutsetController = new zebMath::cOutsetController<int>();
    mMinimumSizeOutsetController->setInset(getAggregatedInset());
    mMinimumSizeOutsetController->setInputDimension(mLayoutManager->getMinimumSize());
    mMinimumSizeOutsetController->setOutputDimension(new zebMath::cDimension2<int>(0, 0));
    mMinimumSizeOutsetController->update();

    getMaximumSizeController()->getInputTuples()->add(mMaximumSizeOutsetController->getOutputDimension());
    getMinimumSizeController()->getInputTuples()->add(mMinimumSizeOutsetController->getOutputDimension());

    setContainer(this);
    mLayoutManager->setContainer(this);
    setDisplayableListenerEnabled(true);
    setComponentsInsertedListenerEnabled(true);
    setComponentsRemovingListenerEnabled(true);
}

cContainer::~cContainer()
{
    mLayoutManager->setContainer(nullptr);
    // The component part sets displayable false next; by then this is no container, so the
    // children are not told.
    cComponentListener::setDisplayableListenerEnabled(false);
    setContainer(nullptr);
    mMinimumSizeOutsetController = nullptr;
    mMaximumSizeOutsetController = nullptr;
    mInsetOutsetController = nullptr;
    mInsetAggregation = nullptr;
}

zebMath::cInset<int>* cContainer::getAggregatedInset() const
{
    return static_cast<zebMath::cInset<int>*>(mInsetAggregation->getOutputTuple());
}

bool cContainer::setComponentBounds(zebMath::cBoundedRectangle<int>* bounds)
{
    if (bounds == nullptr || bounds == mComponentBounds.get())
        return false;
    mInsetOutsetController->setInsetRectangle(bounds);
    return setObjectProperty(this, COMPONENT_BOUNDS_PROPERTY, mComponentBounds, bounds);
}

bool cContainer::setInset(zebMath::cInset<int>* inset)
{
    auto* inputs = mInsetAggregation->getInputTuples();
    inputs->remove(mInset.get());
    if (inset != nullptr && inset != mInset.get())
        setObjectProperty(this, INSET_PROPERTY, mInset, inset);
    inputs->add(mInset.get());
    return inset != nullptr;
}

bool cContainer::setLayoutManager(cLayoutManager* manager)
{
    mMaximumSizeOutsetController->setInputDimension(nullptr);
    mMinimumSizeOutsetController->setInputDimension(nullptr);
    mLayoutManager->setContainer(nullptr);
    if (manager != nullptr && manager != mLayoutManager.get())
        setObjectProperty(this, LAYOUT_MANAGER_PROPERTY, mLayoutManager, manager);
    mLayoutManager->setContainer(this);
    mMaximumSizeOutsetController->setInputDimension(mLayoutManager->getMaximumSize());
    mMinimumSizeOutsetController->setInputDimension(mLayoutManager->getMinimumSize());
    return manager != nullptr;
}

cNativeContainer* cContainer::getNativeContainer() const
{
    return dynamic_cast<cNativeContainer*>(getNativeComponent());
}

void cContainer::setNativeComponent(cNativeComponent* peer)
{
    auto* inputs = mInsetAggregation->getInputTuples();
    if (cNativeContainer* old = getNativeContainer())
        inputs->remove(old->getNativeInset());
    cComponent::setNativeComponent(peer);
    if (cNativeContainer* now = getNativeContainer())
        inputs->add(now->getNativeInset());
}

void cContainer::disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    cComponent::disableEvents(mouse, motion, key, gesture);
    for (int i = 0; i < mComponents->size(); ++i)
        if (cComponent* child = mComponents->get(i))
            child->disableEvents(mouse, motion, key, gesture);
}

void cContainer::enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture)
{
    cComponent::enableEvents(mouse, motion, key, gesture);
    for (int i = 0; i < mComponents->size(); ++i)
        if (cComponent* child = mComponents->get(i))
            child->enableEvents(mouse, motion, key, gesture);
}

zebCore::cObject* cContainer::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == INSET_PROPERTY)
        return mInset.get();
    if (p == LAYOUT_MANAGER_PROPERTY)
        return static_cast<zebCore::cObject*>(mLayoutManager.get());
    if (p == COMPONENT_BOUNDS_PROPERTY)
        return mComponentBounds.get();
    return cComponent::getPropertyValue(p);
}

bool cContainer::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == INSET_PROPERTY) {
        setInset(dynamic_cast<zebMath::cInset<int>*>(v));
        return true;
    }
    if (p == LAYOUT_MANAGER_PROPERTY) {
        setLayoutManager(dynamic_cast<cLayoutManager*>(v));
        return true;
    }
    if (p == COMPONENT_BOUNDS_PROPERTY) {
        setComponentBounds(dynamic_cast<zebMath::cBoundedRectangle<int>*>(v));
        return true;
    }
    return cComponent::setPropertyValue(p, v);
}

void cContainer::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    updateDisplayable();
}

void cContainer::updateDisplayable()
{
    const bool displayable = getDisplayable()->get();
    for (int i = 0; i < mComponents->size(); ++i)
        if (cComponent* child = mComponents->get(i))
            child->getDisplayable()->set(displayable);
}

void cContainer::componentsInserted(zebCore::cListEvent<cComponent*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cComponent* child = mComponents->get(i);
        if (child == nullptr)
            continue;
        child->setParent(this);
        if (getDisplayable()->get() && !child->getDisplayable()->get())
            child->getDisplayable()->set(true);
    }
}

void cContainer::componentsRemoving(zebCore::cListEvent<cComponent*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (cComponent* child = mComponents->get(i))
            child->setParent(nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cContainer, ZEB_NO_FACTORY, zebUI::cComponent, zebUI::cContainerListener)
ZEB_DEFINE_PROPERTY(zebUI::cContainer, COMPONENT_BOUNDS_PROPERTY, "component bounds", zebMath::cBoundedRectangle<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cContainer, INSET_PROPERTY, "inset", zebMath::cInset<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cContainer, LAYOUT_MANAGER_PROPERTY, "layout manager", zebUI::cLayoutManager, nullptr,
                    nullptr)
