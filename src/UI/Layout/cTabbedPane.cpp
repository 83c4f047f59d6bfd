#include "UI/Layout/cTabbedPane.h"

#include "UI/Layout/cCardLayoutManager.h"
#include "UI/Layout/cNativeTabbedPane.h"

namespace zebUI {

cTabbedPane::cTabbedPane()
    : cContainer(false)
    , mSelectedIndex(new zebCore::cNumber<int>(-1))
{
    setLayoutManager(new cCardLayoutManager());
    setNativeComponent(new cNativeTabbedPane(this));
}

cTabbedPane::~cTabbedPane() = default;

bool cTabbedPane::setSelectedIndex(zebCore::cNumber<int>* selectedIndex)
{
    if (selectedIndex == nullptr)
        return false;
    setObjectProperty(this, SELECTED_INDEX_PROPERTY, mSelectedIndex, selectedIndex);
    if (auto* cards = dynamic_cast<cCardLayoutManager*>(getLayoutManager()))
        cards->setSelectedIndex(mSelectedIndex.get());
    return true;
}

void cTabbedPane::addTab(cComponent* component, const zebCore::cString& title)
{
    insertTab(getComponents()->size(), component, title);
}

void cTabbedPane::insertTab(const int& index, cComponent* component, const zebCore::cString& title)
{
    if (component == nullptr || index < 0 || index > getComponents()->size())
        return;
    component->setConstraint(new zebCore::cString(title));
    const int selected = mSelectedIndex->get();
    getComponents()->insert(index, component);
    if (selected >= index)
        mSelectedIndex->set(selected + 1);
}

void cTabbedPane::setSelectedComponent(cComponent* component)
{
    const int index = getComponents()->indexOf(component);
    if (component != nullptr && index >= 0)
        mSelectedIndex->set(index);
}

bool cTabbedPane::setLayoutManager(cLayoutManager* manager)
{
    if (manager == nullptr || !manager->isInstanceOf(cCardLayoutManager::ZEB_CLASS))
        return false;
    if (auto* cards = dynamic_cast<cCardLayoutManager*>(manager))
        cards->setSelectedIndex(mSelectedIndex.get());
    return cContainer::setLayoutManager(manager);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTabbedPane, ZEB_FACTORY(zebUI::cTabbedPane), zebUI::cContainer)
ZEB_DEFINE_PROPERTY(zebUI::cTabbedPane, SELECTED_INDEX_PROPERTY, "selected index", zebCore::cNumber<int>, nullptr,
                    nullptr)
