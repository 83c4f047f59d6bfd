#include "UI/Layout/cCardLayoutManager.h"

#include "Math/Rectangles/cBoundedRectangle.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// Any change of the selected index lays out again.
class cCardLayoutManager::cCardLayoutManagerChangeListener : public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cCardLayoutManagerChangeListener)
    explicit cCardLayoutManagerChangeListener(cCardLayoutManager* manager)
        : mManager(manager)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent*) override
    {
        if (mManager != nullptr)
            mManager->layoutContainer();
    }
    cCardLayoutManager* mManager;
};

cCardLayoutManager::cCardLayoutManager()
    : mSelectedIndex(new zebCore::cNumber<int>(-1))
    , mChangeListener(new cCardLayoutManagerChangeListener(this))
{
    mSelectedIndex->addPropertyChangeListener(mChangeListener.get());
}

cCardLayoutManager::~cCardLayoutManager()
{
    mSelectedIndex->removePropertyChangeListener(mChangeListener.get());
    mChangeListener->mManager = nullptr;
}

void cCardLayoutManager::setSelectedIndex(zebCore::cNumber<int>* selectedIndex)
{
    if (selectedIndex != nullptr && selectedIndex != mSelectedIndex.get()) {
        mSelectedIndex->removePropertyChangeListener(mChangeListener.get());
        mSelectedIndex = selectedIndex;
        mSelectedIndex->addPropertyChangeListener(mChangeListener.get());
    }
    layoutContainer();
}

void cCardLayoutManager::setWindow(cWindow* window)
{
    mWindow = window;
}

void cCardLayoutManager::componentsInserted(zebCore::cListEvent<cComponent*>* event)
{
    if (mSelectedIndex->get() == -1)
        mSelectedIndex->set(0);
    cLayoutManager::componentsInserted(event);
}

void cCardLayoutManager::componentsRemoved(zebCore::cListEvent<cComponent*>* event)
{
    const int count = getContainer() != nullptr ? getContainer()->getComponents()->size() : 0;
    if (mSelectedIndex->get() >= count)
        mSelectedIndex->set(count - 1);
    cLayoutManager::componentsRemoved(event);
}

void cCardLayoutManager::layoutContainer()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    const int selected = mSelectedIndex->get();
    const zebMath::cBoundedRectangle<int>* area = container->getComponentBounds();
    beginLayout();
    const zebTypes::tPointer<cWindow> window(mWindow.get());
    if (window)
        window->disableScreenUpdates();
    // Hide first, show last: two cards are never visible at once.
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i); child != nullptr && i != selected)
            child->getVisible()->set(false);
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i))
            child->getBounds()->setBounds(area->getLocation()->x, area->getLocation()->y, area->getSize()->x,
                                          area->getSize()->y);
    if (children->isValidIndex(selected))
        if (cComponent* child = children->get(selected))
            child->getVisible()->set(true);
    if (window)
        window->enableScreenUpdates();
    endLayout();
}

void cCardLayoutManager::updatePreferredSize()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    const int selected = mSelectedIndex->get();
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    if (selected < 0 || selected >= children->size())
        return;
    if (const cComponent* child = children->get(selected))
        container->getComponentBounds()->getPreferredSize()->assign(child->getBounds()->getPreferredSize());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cCardLayoutManager, ZEB_NO_FACTORY, zebUI::cLayoutManager)
ZEB_DEFINE_CLASS(zebUI::cCardLayoutManager::cCardLayoutManagerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
