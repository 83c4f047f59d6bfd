// The screen side of the monitor descriptors: they are read from the kit's screens.

#include <cmath>

#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Windows/cMonitorDescriptor.h"

namespace zebUI {

// Appends to whatever list exists, so it is meant to run while there is none, as
// getMonitorDescriptors() makes sure. A second run without a release would enter each screen
// twice.
void cMonitorDescriptor::buildMonitorDescriptors()
{
    zebPlatform::kitAssertMainThread("cMonitorDescriptor::buildMonitorDescriptors");
    auto& list = descriptors();
    if (!list)
        list = new zebCore::cArrayList<cMonitorDescriptor*>();
    // Drops the fraction towards zero: 25.5 becomes 25 and -0.5 becomes 0.
    auto truncated = [](double v) { return static_cast<int>(std::trunc(v)); };
    for (const auto& screen : zebPlatform::KitScreen::screens()) {
        zebTypes::tPointer<cMonitorDescriptor> descriptor(new cMonitorDescriptor());
        list->add(descriptor.get());
        descriptor->mScreen = screen;
        const zebPlatform::KitRect& v = screen->visibleFrame;
        descriptor->mBounds->setBounds(truncated(v.minX()), truncated(v.minY()), truncated(v.size.width),
                                       truncated(v.size.height));
    }
}

cMonitorDescriptor* cMonitorDescriptor::getMonitorDescriptorOfNSWindow(const zebPlatform::KitWindow* window)
{
    if (window == nullptr)
        return nullptr;
    const std::shared_ptr<zebPlatform::KitScreen> screen = window->screen();
    if (!screen)
        return nullptr;
    zebCore::cArrayList<cMonitorDescriptor*>* list = getMonitorDescriptors();
    // Screens are matched by object identity, not by position or size. A window on a screen object
    // that was not there when the list was built therefore gets null.
    for (int i = 0; i < list->size(); ++i)
        if (list->get(i)->mScreen == screen)
            return list->get(i);
    return nullptr;
}

cMonitorDescriptor* cMonitorDescriptor::getMonitorDescriptorOfComponent(cComponent* component)
{
    cNativeComponent* peer = component != nullptr ? component->getNativeComponent() : nullptr;
    if (peer == nullptr || !peer->getNativeView())
        return nullptr;
    // A view that is in no window may hand on null here, which the called method answers with
    // null.
    return getMonitorDescriptorOfNSWindow(peer->getNativeView()->window());
}

} // namespace zebUI
