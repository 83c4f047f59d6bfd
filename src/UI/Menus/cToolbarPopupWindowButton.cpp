/*
 * Makes a toolbar button open a popup window next to itself. Every constructor calls listen, which
 * registers an action listener that leads back to showPopupWindow. That method works out an anchor
 * point from the entry's bounds and the side from the main window's toolbar, and only then shows
 * the window. If the popup, the bounds or the toolbar is lacking, an action has no effect.
 */
#include "UI/Menus/cToolbarPopupWindowButton.h"

#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Application/cApplication.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarLocation.h"
#include "UI/Windows/cPopupWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cToolbarPopupWindowButton::cToolbarPopupWindowButtonActionEventListener::
    cToolbarPopupWindowButtonActionEventListener(cToolbarPopupWindowButton* owner)
    : mOwner(owner)
{
}

cToolbarPopupWindowButton::cToolbarPopupWindowButtonActionEventListener::
    ~cToolbarPopupWindowButtonActionEventListener() = default;

void cToolbarPopupWindowButton::cToolbarPopupWindowButtonActionEventListener::actionPerformed(const cActionEvent*)
{
    if (mOwner != nullptr)
        mOwner->showPopupWindow();
}

cToolbarPopupWindowButton::cToolbarPopupWindowButton()
{
    listen();
}

cToolbarPopupWindowButton::cToolbarPopupWindowButton(const zebCore::cString& text)
    : cToolbarButton(text)
{
    listen();
}

cToolbarPopupWindowButton::cToolbarPopupWindowButton(zebCore::cString* text)
    : cToolbarButton(text)
{
    listen();
}

cToolbarPopupWindowButton::~cToolbarPopupWindowButton()
{
    // Takes off the same object that listen registered, which is why it is kept in a member.
    removeActionEventListener(mActionListener.get());
}

void cToolbarPopupWindowButton::listen()
{
    mActionListener = new cToolbarPopupWindowButtonActionEventListener(this);
    addActionEventListener(mActionListener.get());
}

// Null is accepted and leaves the button with nothing to open. The result is true even when the
// popup is the one already held.
bool cToolbarPopupWindowButton::setPopupWindow(cPopupWindow* popup)
{
    if (popup != mPopupWindow.get())
        mPopupWindow = popup;
    return true;
}

void cToolbarPopupWindowButton::showPopupWindow()
{
    // A pointer of its own keeps the popup held through the calls below, even if one of them leads
    // to setPopupWindow.
    zebTypes::tPointer<cPopupWindow> popup = mPopupWindow;
    if (!popup)
        return;
    // The entry is placed only while its toolbar shows; the popup hangs from the main window's
    // toolbar. Without either there is nowhere to show it.
    const zebTypes::tPointer<zebMath::cRectangle<int>> bounds(getBounds());
    cApplication* application = cApplication::getInstance();
    // A missing application or main window is passed on as null, so the one test below covers the
    // whole chain.
    cWindow* mainWindow = application != nullptr ? application->getMainWindow() : nullptr;
    cToolbar* toolbar = mainWindow != nullptr ? mainWindow->getToolbar() : nullptr;
    if (!bounds || toolbar == nullptr)
        return;
    const zebMath::cPoint2<int>* location = bounds->getLocation();
    const zebMath::cDimension2<int>* size = bounds->getSize();
    // Parent, point and constraint are set before the window is made displayable and visible, so
    // it has its place when it appears.
    popup->setParentWindow(mainWindow);
    // The anchor lies halfway along the entry's width and one full height past its y. A location
    // of (100, 20) and a size of 40 by 30 give (120, 50); integer division drops the odd half, so
    // a width of 41 gives the same point.
    popup->setPoint(new zebMath::cPoint2<int>(location->x + size->x / 2, location->y + size->y));
    // The constants are compared by identity: TOOLBAR_TOP gives BOTTOM, anything else gives TOP.
    const cVerticalAlignmentType* side = toolbar->getLocation() == cToolbarLocation::TOOLBAR_TOP.get()
                                             ? cVerticalAlignmentType::BOTTOM.get()
                                             : cVerticalAlignmentType::TOP.get();
    popup->setConstraint(side);
    // Both booleans are changed in place, so whoever shares these objects sees the new values.
    popup->getDisplayable()->set(true);
    popup->getVisible()->set(true);
}

} // namespace zebUI

// The button has a default constructor for its factory; the nested listener has to be given its
// owner, which listen does.
ZEB_DEFINE_CLASS(zebUI::cToolbarPopupWindowButton, ZEB_FACTORY(zebUI::cToolbarPopupWindowButton),
                 zebUI::cToolbarButton)
ZEB_DEFINE_CLASS(zebUI::cToolbarPopupWindowButton::cToolbarPopupWindowButtonActionEventListener, ZEB_NO_FACTORY,
                 zebUI::cActionEventListener)
