/*
 * Holds the state that toolbar entries have in common and reports replacements of it through
 * properties. The constructors all end in the one taking a string pointer, so the defaults are set
 * in one place. Position comes from the native peer, which the concrete entries supply.
 */
#include "UI/Menus/cToolbarItem.h"

#include "UI/Menus/cNativeToolbarItem.h"

namespace zebUI {

cToolbarItem::cToolbarItem()
    : cToolbarItem(new zebCore::cString())
{
}

// Wraps a copy, so later changes to the caller's string do not reach the title.
cToolbarItem::cToolbarItem(const zebCore::cString& title)
    : cToolbarItem(new zebCore::cString(title))
{
}

cToolbarItem::cToolbarItem(zebCore::cString* title)
    : mEnabled(new zebCore::cBoolean(true))
    , mTitle(title)
    , mMinimumSize(new zebMath::cDimension2<int>(-1, -1))
    , mMaximumSize(new zebMath::cDimension2<int>(-1, -1))
{
}

cToolbarItem::~cToolbarItem()
{
    // Lets the peer go while the title, sizes and other values are still held.
    mNativeToolbarItem = nullptr;
}

bool cToolbarItem::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

bool cToolbarItem::setTitle(zebCore::cString* title)
{
    return setNonNullObjectProperty(this, TITLE_PROPERTY, mTitle, title);
}

bool cToolbarItem::setToolTip(zebCore::cString* toolTip)
{
    // Uses the helper without the null refusal, since an entry may have no tool tip.
    return setObjectProperty(this, TOOL_TIP_PROPERTY, mToolTip, toolTip);
}

zebMath::cRectangle<int>* cToolbarItem::getBounds() const
{
    return mNativeToolbarItem ? mNativeToolbarItem->getBounds() : nullptr;
}

void cToolbarItem::setNativeToolbarItem(cNativeToolbarItem* peer)
{
    mNativeToolbarItem = peer;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarItem, ZEB_FACTORY(zebUI::cToolbarItem), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarItem, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarItem, TITLE_PROPERTY, "title", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarItem, TOOL_TIP_PROPERTY, "tool tip", zebCore::cString, nullptr, nullptr)
