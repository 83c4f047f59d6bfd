#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

class cWindow;

// A window's menu bar as the window sees it: the window it belongs to (not retained), its
// displayable flag, which the window keeps equal to its own, and how many menus of the main
// menu follow the system's Window menu. Its menus and its peer come with the menus.
class cMenuBar : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMenuBar)
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;
    static const zebCore::cProperty* WINDOW_PROPERTY;

    cMenuBar();
    ~cMenuBar() override;

    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    cWindow* getWindow() const { return mWindow; }
    // Stores the window (null allowed) and fires the change, whatever it held before.
    void setWindow(cWindow* window);
    int getWindowMenuOffset() const { return mWindowMenuOffset; }
    bool setWindowMenuOffset(const int& offset);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    cWindow* mWindow = nullptr;
    int mWindowMenuOffset = 1;
};

} // namespace zebUI
