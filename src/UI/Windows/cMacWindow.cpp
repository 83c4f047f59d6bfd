#include "UI/Windows/cMacWindow.h"

#include "UI/Windows/cMacWindowDelegate.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cMacWindow::cMacWindow(const zebPlatform::KitRect& contentRect, unsigned styleMask)
    : KitWindow(contentRect, styleMask)
{
    disableScreenUpdatesUntilFlush();
    setAcceptsMouseMovedEvents(false);
}

void cMacWindow::setAcceptsMouseMovedEvents(bool)
{
    KitWindow::setAcceptsMouseMovedEvents(false);
}

cMacWindowDelegate* cMacWindow::windowDelegate() const
{
    return dynamic_cast<cMacWindowDelegate*>(delegate());
}

bool cMacWindow::handledByPeer(bool (cNativeKeyEventProducer::*handler)(const zebPlatform::KitEvent&),
                               const zebPlatform::KitEvent& event) const
{
    cMacWindowDelegate* d = windowDelegate();
    cNativeWindow* peer = d != nullptr ? d->getNativeWindow() : nullptr;
    return peer != nullptr && (static_cast<cNativeKeyEventProducer*>(peer)->*handler)(event);
}

void cMacWindow::keyDown(const zebPlatform::KitEvent& event)
{
    if (!handledByPeer(&cNativeKeyEventProducer::keyDown, event))
        KitWindow::keyDown(event);
}

void cMacWindow::flagsChanged(const zebPlatform::KitEvent& event)
{
    if (!handledByPeer(&cNativeKeyEventProducer::flagsChanged, event))
        KitWindow::flagsChanged(event);
}

void cMacWindow::cancelOperation()
{
    cMacWindowDelegate* d = windowDelegate();
    cWindow* window = d != nullptr ? d->getWindow() : nullptr;
    if (window == nullptr)
        return;
    zebTypes::tPointer<zebCore::cCancelable> handler(window->getCancelable());
    if (handler)
        handler->cancel();
}

} // namespace zebUI
