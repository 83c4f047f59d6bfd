#pragma once

#include <memory>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cPoint.h"

namespace zebPlatform {
class KitWindow;
struct KitScreen;
} // namespace zebPlatform

namespace zebUI {

class cComponent;
class cWindow;

// One screen: its usable area (without menu bar and panels) in global points, y up, origin at
// the bottom left of the main screen, truncated to integers, and the kit's screen. The list
// of all screens is made once, at first use; screens connected later are not seen. Main
// thread only.
class cMonitorDescriptor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cMonitorDescriptor)

    cMonitorDescriptor();
    ~cMonitorDescriptor() override;

    zebMath::cRectangle<int>* getBounds() const { return mBounds.get(); }
    const std::shared_ptr<zebPlatform::KitScreen>& getScreen() const { return mScreen; }

    // Every screen's descriptor, the main screen first.
    static zebCore::cArrayList<cMonitorDescriptor*>* getMonitorDescriptors();
    static void buildMonitorDescriptors();
    // The first descriptor whose bounds hold the point (right and top edges excluded).
    static cMonitorDescriptor* getMonitorDescriptorAt(const zebMath::cPoint2<int>* point);
    // The descriptor of the screen the kit window is on, or null.
    static cMonitorDescriptor* getMonitorDescriptorOfNSWindow(const zebPlatform::KitWindow* window);
    // Null for a window without peer or kit window.
    static cMonitorDescriptor* getMonitorDescriptorOfWindow(cWindow* window);
    // Null for a component without peer or view.
    static cMonitorDescriptor* getMonitorDescriptorOfComponent(cComponent* component);
    // Lets go of the list (at the end of the process; tests that change the screens); the
    // next use makes it again.
    static void releaseMonitorDescriptors();

private:
    // The list, null until first use.
    static zebTypes::tPointer<zebCore::cArrayList<cMonitorDescriptor*>>& descriptors();

    zebTypes::tPointer<zebMath::cRectangle<int>> mBounds;
    std::shared_ptr<zebPlatform::KitScreen> mScreen;
};

} // namespace zebUI
