#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Overlay/cOverlayControl.h"

namespace zebUI {

class cOverlayControlContainer;

// A thin vertical line between groups of dock controls, as thick as the separator itself, in
// a colour that starts as overlay colour 2. The dock layout gives it its place and size.
class cOverlayControlDockSeparator : public cOverlayControl, public cActionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockSeparator)
    using cOverlayControl::ENABLED_PROPERTY;
    using cOverlayControl::getEnabled;
    using cOverlayControl::setEnabled;

    cOverlayControlDockSeparator();
    ~cOverlayControlDockSeparator() override;

    // A new separator appended to the container's children.
    static cOverlayControlDockSeparator* appendTo(cOverlayControlContainer* container);

    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // Null is refused; the separator follows the new colour and repaints.
    bool setColor(zebMath::cColor4<float>* color);

    void draw(cOverlayControlRenderer* renderer) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
};

} // namespace zebUI
