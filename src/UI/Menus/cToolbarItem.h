#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cDimension.h"

namespace zebUI {

class cNativeToolbarItem;

// An entry of a window's toolbar: its enabled state, title, tool tip (may be null), size limits
// (-1 for a component not set, changed in place by callers and by the native items) and native
// peer. The concrete entries (buttons, spacers, popup buttons) make their peers.
class cToolbarItem : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cToolbarItem)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* TITLE_PROPERTY;
    static const zebCore::cProperty* TOOL_TIP_PROPERTY;

    // An empty title, a copy of the title, or the string object itself (shared).
    cToolbarItem();
    explicit cToolbarItem(const zebCore::cString& title);
    explicit cToolbarItem(zebCore::cString* title);
    ~cToolbarItem() override;

    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Replaces the boolean object: null is refused, the object held already fires nothing.
    virtual bool setEnabled(zebCore::cBoolean* enabled);
    zebCore::cString* getTitle() const { return mTitle.get(); }
    bool setTitle(zebCore::cString* title);
    zebCore::cString* getToolTip() const { return mToolTip.get(); }
    // Null allowed; true.
    bool setToolTip(zebCore::cString* toolTip);
    zebMath::cDimension2<int>* getMinimumSize() const { return mMinimumSize.get(); }
    zebMath::cDimension2<int>* getMaximumSize() const { return mMaximumSize.get(); }
    // A new rectangle where the entry shows in its window, or null while it is not shown.
    zebMath::cRectangle<int>* getBounds() const;

    cNativeToolbarItem* getNativeToolbarItem() const { return mNativeToolbarItem.get(); }
    void setNativeToolbarItem(cNativeToolbarItem* peer);

private:
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebCore::cString> mTitle;
    zebTypes::tPointer<zebCore::cString> mToolTip;
    zebTypes::tPointer<zebMath::cDimension2<int>> mMinimumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mMaximumSize;
    zebTypes::tPointer<cNativeToolbarItem> mNativeToolbarItem;
};

} // namespace zebUI
