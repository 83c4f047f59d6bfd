#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Menus/cToolbarButton.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

class cPopupWindow;

// A toolbar button that owns a popup window and shows it on every action of its own: hanging
// from the main window at the middle of the entry's lower edge, below the entry while the main
// window's toolbar is at the top and above it while it is at the bottom. Closing the popup is
// the popup's own business. Main thread only.
class cToolbarPopupWindowButton : public cToolbarButton
{
public:
    ZEB_DECLARE_CLASS(cToolbarPopupWindowButton)

    // Told of the button's actions: shows the owner's popup. It holds the owner without
    // counting it (the owner holds the listener).
    class cToolbarPopupWindowButtonActionEventListener : public cActionEventListener
    {
    public:
        ZEB_DECLARE_CLASS(cToolbarPopupWindowButtonActionEventListener)

        explicit cToolbarPopupWindowButtonActionEventListener(cToolbarPopupWindowButton* owner);
        ~cToolbarPopupWindowButtonActionEventListener() override;

        void actionPerformed(const cActionEvent* event) override;

    private:
        cToolbarPopupWindowButton* mOwner;
    };

    // As the button's constructors; each then listens to the button's own actions.
    cToolbarPopupWindowButton();
    explicit cToolbarPopupWindowButton(const zebCore::cString& text);
    explicit cToolbarPopupWindowButton(zebCore::cString* text);
    ~cToolbarPopupWindowButton() override;

    cPopupWindow* getPopupWindow() const { return mPopupWindow.get(); }
    // Null allowed; fires nothing; true.
    bool setPopupWindow(cPopupWindow* popup);

    // Gives the popup the main window as parent, its point under the entry and its side, then
    // makes it displayable and visible. Nothing happens without a popup, while the entry is not
    // shown, or without a main window with a toolbar.
    void showPopupWindow();

private:
    void listen();

    zebTypes::tPointer<cPopupWindow> mPopupWindow;
    zebTypes::tPointer<cToolbarPopupWindowButtonActionEventListener> mActionListener;
};

} // namespace zebUI
