#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebPlatform {
struct KitEvent;
}

namespace zebUI {

class cComponent;
class cKeyEventProducer;

// Turns a view's key-downs and modifier changes into key events fired on the component's
// key producer (and up to the root). Answers whether someone handled the key, so that the
// view passes unhandled keys on.
class cNativeKeyEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNativeKeyEventProducer)

    cNativeKeyEventProducer(cComponent* component, cKeyEventProducer* keyEventProducer);
    ~cNativeKeyEventProducer() override;

    virtual bool keyDown(const zebPlatform::KitEvent& event);
    virtual bool flagsChanged(const zebPlatform::KitEvent& event);

    // The modifier bit remembered between modifier changes (one for the whole process).
    static unsigned getRememberedModifier();
    static void resetRememberedModifier();

private:
    zebTypes::tSoftPointer<cComponent> mComponent;
    zebTypes::tSoftPointer<cKeyEventProducer> mKeyEventProducer;
};

} // namespace zebUI
