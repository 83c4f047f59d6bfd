#pragma once

#include "Imaging/Images/cImageFactory.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cGestureEvent.h"

namespace zebUI {

class cOverlayControlRenderer;

// Base of the components that show drawing (2D and 3D views, image viewers): a component
// that produces gesture events and makes images in the layout it draws best.
class cGraphicsView : public cComponent,
                      public virtual cGestureEventProducer,
                      public virtual zebImaging::cImageFactory<unsigned char>
{
public:
    ZEB_DECLARE_CLASS(cGraphicsView)

    ~cGraphicsView() override;

    // No native gesture source is wired: false, and the configuration is ignored.
    bool isGestureInputAvailable() override;
    void configureGestureInput(const zebCore::cObject* configuration) override;
    // The gesture flag switches the gesture events as well.
    void enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;
    void disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;

    // A new renderer for overlay controls drawn over this view.
    virtual cOverlayControlRenderer* createOverlayControlRenderer() = 0;

protected:
    // Not a top-level component.
    cGraphicsView();
};

} // namespace zebUI
