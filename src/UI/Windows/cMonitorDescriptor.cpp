/*
 * Keeps one process-wide list of screen descriptors and finds entries in it by point or by window.
 * Lookups go through getMonitorDescriptors(), which builds the list when there is none, and
 * releaseMonitorDescriptors() empties the shared pointer so that the next lookup builds afresh.
 */
#include "UI/Windows/cMonitorDescriptor.h"

#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cMonitorDescriptor::cMonitorDescriptor()
    : mBounds(new zebMath::cRectangle<int>())
{
}

cMonitorDescriptor::~cMonitorDescriptor()
{
    mScreen.reset();
    mBounds = nullptr;
}

// Returned by reference so that building and releasing change the same pointer.
zebTypes::tPointer<zebCore::cArrayList<cMonitorDescriptor*>>& cMonitorDescriptor::descriptors()
{
    static zebTypes::tPointer<zebCore::cArrayList<cMonitorDescriptor*>> list;
    return list;
}

// The list is lent, not handed over: pointers to it or its descriptors should not be kept across
// releaseMonitorDescriptors().
zebCore::cArrayList<cMonitorDescriptor*>* cMonitorDescriptor::getMonitorDescriptors()
{
    if (!descriptors())
        buildMonitorDescriptors();
    return descriptors().get();
}

void cMonitorDescriptor::releaseMonitorDescriptors()
{
    descriptors() = nullptr;
}

cMonitorDescriptor* cMonitorDescriptor::getMonitorDescriptorAt(const zebMath::cPoint2<int>* point)
{
    if (point == nullptr)
        return nullptr;
    zebCore::cArrayList<cMonitorDescriptor*>* list = getMonitorDescriptors();
    for (int i = 0; i < list->size(); ++i) {
        cMonitorDescriptor* d = list->get(i);
        const zebMath::cPoint2<int>* at = d->mBounds->getLocation();
        const zebMath::cDimension2<int>* size = d->mBounds->getSize();
        // Half-open ranges give a shared edge to one screen: with a screen at x 0 and 1440 wide,
        // 1439 is inside and 1440 belongs to a neighbour starting there.
        if (at->x <= point->x && point->x < at->x + size->x && at->y <= point->y && point->y < at->y + size->y)
            return d;
    }
    return nullptr;
}

cMonitorDescriptor* cMonitorDescriptor::getMonitorDescriptorOfWindow(cWindow* window)
{
    auto* peer = window != nullptr ? dynamic_cast<cNativeWindow*>(window->getNativeComponent()) : nullptr;
    return peer != nullptr ? getMonitorDescriptorOfNSWindow(peer->getNSWindow()) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMonitorDescriptor, ZEB_NO_FACTORY, zebCore::cObject)
