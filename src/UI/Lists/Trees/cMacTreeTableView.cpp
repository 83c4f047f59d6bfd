#include "UI/Lists/Trees/cMacTreeTableView.h"

namespace zebUI {

cMacTreeTableView::cMacTreeTableView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame)
    : KitOutlineView(frame)
    , mNativeKeyEventProducer(nativeKeyEventProducer)
{
}

void cMacTreeTableView::keyDown(const zebPlatform::KitEvent& event)
{
    std::shared_ptr<zebPlatform::KitView> keep = shared_from_this();
    if (cNativeKeyEventProducer* producer = mNativeKeyEventProducer.get())
        if (producer->keyDown(event))
            return;
    KitOutlineView::keyDown(event);
}

} // namespace zebUI
