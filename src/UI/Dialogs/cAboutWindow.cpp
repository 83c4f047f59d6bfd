/*
 * Shows and hides a borderless window by changing its model's flags rather than the kit window
 * directly. show and hide ask the peer, which sets visible and displayable on the model; the
 * peer's change handlers then order the kit window in or out, or close it. Losing the activation
 * takes the same path through visible alone.
 */
#include "UI/Dialogs/cAboutWindow.h"

#include "UI/Windows/cMacWindow.h"

namespace zebUI {

cAboutWindow::cAboutWindow()
    : mHideWhenInactive(new zebCore::cBoolean(true))
{
    getCentered()->set(true);
    getResizable()->set(false);
    setNativeComponent(new cNativeAboutWindow(this));
}

cAboutWindow::~cAboutWindow() = default;

bool cAboutWindow::setHideWhenInactive(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    // No property change is fired; activeChanged reads the flag object afresh each time, so a
    // replacement counts from the next activation change.
    mHideWhenInactive = flag;
    return true;
}

void cAboutWindow::hide()
{
    if (auto* peer = dynamic_cast<cNativeAboutWindow*>(getNativeComponent()))
        peer->hideWindow();
}

void cAboutWindow::show()
{
    if (auto* peer = dynamic_cast<cNativeAboutWindow*>(getNativeComponent()))
        peer->showWindow();
}

cNativeAboutWindow::cNativeAboutWindow(cAboutWindow* window)
    : cNativeWindow(window)
{
    // No style bits are set, which gives the window without a border.
    setStyleMask(0);
    setActiveListenerEnabled(true);
}

void cNativeAboutWindow::showWindow()
{
    if (cWindow* model = getWindowModel()) {
        // Held across both calls, since code reacting to the first change could release the last
        // other reference to the model.
        const zebTypes::tPointer<cWindow> keep(model);
        model->getVisible()->set(true);
        model->getDisplayable()->set(true);
    }
}

void cNativeAboutWindow::hideWindow()
{
    if (cWindow* model = getWindowModel()) {
        const zebTypes::tPointer<cWindow> keep(model);
        model->getVisible()->set(false);
        model->getDisplayable()->set(false);
    }
}

void cNativeAboutWindow::displayableChanged(zebCore::cPropertyChangeEvent* event)
{
    cWindow* model = getWindowModel();
    // Only the change to not displayable is handled here; becoming displayable, or having no
    // model, is left to the base class.
    if (model == nullptr || model->getDisplayable()->get()) {
        cNativeWindow::displayableChanged(event);
        return;
    }
    if (cMacWindow* window = getNSWindow()) {
        // Keeps this peer alive until close returns, in case closing leads to its release.
        const zebTypes::tPointer<cNativeAboutWindow> keep(this);
        window->close();
    }
}

void cNativeAboutWindow::visibleChanged(zebCore::cPropertyChangeEvent*)
{
    cMacWindow* window = getNSWindow();
    cWindow* model = getWindowModel();
    // A visible change that comes before there is a kit window has nothing to order and is
    // dropped.
    if (window == nullptr || model == nullptr)
        return;
    if (model->getVisible()->get()) {
        window->makeKeyAndOrderFront();
        model->repaint();
    } else {
        window->orderOut();
    }
}

void cNativeAboutWindow::activeChanged(zebCore::cPropertyChangeEvent* event)
{
    auto* model = dynamic_cast<cAboutWindow*>(getWindowModel());
    // With active false and the flag true, only visible goes to false: visibleChanged orders the
    // window out, displayable stays true, and the base class is not told. With the flag false the
    // base class handles the change.
    if (model != nullptr && !model->getActive()->get() && model->getHideWhenInactive()->get()) {
        model->getVisible()->set(false);
        return;
    }
    cNativeWindow::activeChanged(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cAboutWindow, ZEB_FACTORY(zebUI::cAboutWindow), zebUI::cWindow)
ZEB_DEFINE_CLASS(zebUI::cNativeAboutWindow, ZEB_NO_FACTORY, zebUI::cNativeWindow)
