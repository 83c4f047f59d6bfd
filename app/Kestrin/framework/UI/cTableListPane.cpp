#include "Kestrin/framework/UI/cTableListPane.h"

#include "Core/Collections/cArrayList.h"
#include "Kestrin/framework/UI/cNativeTableListPane.h"

namespace zebUI {

cTableListPane::cTableListPane()
    : mItems(new zebCore::cArrayList<zebCore::cObject*>(0))
{
    setNativeComponent(new cNativeTableListPane(this));
}

cTableListPane::~cTableListPane()
{
    mItems = nullptr;
}

bool cTableListPane::setItems(tItems* items)
{
    return setNonNullObjectProperty(this, ITEMS_PROPERTY, mItems, items);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableListPane, ZEB_FACTORY(zebUI::cTableListPane), zebUI::cTablePane)
ZEB_DEFINE_PROPERTY(zebUI::cTableListPane, ITEMS_PROPERTY, "items", zebCore::cList<zebCore::cObject*>, nullptr,
                    nullptr)
