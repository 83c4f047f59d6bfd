#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

class cWindow;

// A window's toolbar as the window sees it: the window it belongs to (not retained) and its
// displayable flag, which the window keeps equal to its own. Its items and its peer come
// with the toolbars.
class cToolbar : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cToolbar)
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;
    static const zebCore::cProperty* WINDOW_PROPERTY;

    cToolbar();
    ~cToolbar() override;

    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    // Null is refused.
    bool setDisplayable(zebCore::cBoolean* displayable);
    cWindow* getWindow() const { return mWindow; }
    // Stores the window (null allowed) and fires the change.
    bool setWindow(cWindow* window);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    cWindow* mWindow = nullptr;
};

} // namespace zebUI
