#include "Kestrin/framework/UI/cTableTreePane.h"

#include "Kestrin/framework/UI/cNativeTableTreePane.h"

namespace zebUI {

cTableTreePane::cTableTreePane()
{
    setNativeComponent(new cNativeTableTreePane(this));
}

cTableTreePane::~cTableTreePane()
{
    mItems = nullptr;
}

bool cTableTreePane::setItems(tTree* items)
{
    if (items == nullptr)
        return false;
    zebTypes::tPointer<tTree> previous(mItems.get());
    if (items != mItems.get()) {
        mItems = items;
        firePropertyChange(ITEMS_PROPERTY, previous.get(), items);
    }
    itemsReplaced.fire(this, mItems.get(), previous.get());
    return true;
}

void cTableTreePane::setRootVisible(const bool& visible)
{
    if (visible == mRootVisible)
        return;
    mRootVisible = visible;
    rootVisibleChanged.fire(this, visible);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableTreePane, ZEB_FACTORY(zebUI::cTableTreePane), zebUI::cTablePane)
ZEB_DEFINE_PROPERTY(zebUI::cTableTreePane, ITEMS_PROPERTY, "items", zebCore::cTree<zebCore::cEventProducer*>, nullptr,
                    nullptr)
