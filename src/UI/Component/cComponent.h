#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"

namespace zebUI {

// The platform-free base of every widget. Only its identity is here so far: controllers
// keep a weak pointer to the component they repaint. The component model itself (bounds,
// visibility, peers, input) is built with the rest of the UI component base.
class cComponent : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cComponent)

    ~cComponent() override;

protected:
    cComponent();

private:
    cComponent(const cComponent&) = delete;
    cComponent& operator=(const cComponent&) = delete;
};

} // namespace zebUI
