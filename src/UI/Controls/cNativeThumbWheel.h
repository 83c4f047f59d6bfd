#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cMacThumbWheelControl.h"
#include "UI/Controls/cThumbWheel.h"
#include "UI/Controls/cThumbWheelListener.h"

namespace zebUI {

// The peer of a thumb wheel: sizes the component by orientation (20 x 10 lying, 10 x 20
// standing, unbounded at most) at once and at every orientation change, and makes the
// wheel's control.
class cNativeThumbWheel : public cNativeComponent, public cThumbWheelListener
{
public:
    ZEB_DECLARE_CLASS(cNativeThumbWheel)

    explicit cNativeThumbWheel(cThumbWheel* wheel);
    ~cNativeThumbWheel() override;

    cMacThumbWheelControl* getThumbWheelControl() const;
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void orientationChanged(zebCore::cPropertyChangeEvent* event) override;
    void updateSize();
};

} // namespace zebUI
