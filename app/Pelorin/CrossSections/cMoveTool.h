#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cMouseDragController.h"
#include "UI/Component/cMouseEventProducer.h"
#include "UI/Tools/cInputTool.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

// Pans the image of a view that converts between view and image points (the cross-section
// and rendered-scene views) by dragging with the left button: its drag controller hears the
// tool's own mouse, which the tool passes on, and moves the view's image location while the
// tool is active and the boolean registered with the view is true. A pan in a cross-section
// view refreshes the linked cross-section views. Main thread only.
class cMoveTool : public zebUI::cInputTool, public zebUI::cMouseEventProducer, public zebUI::cMouseMotionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMoveTool)

    cMoveTool();
    ~cMoveTool() override;

    zebUtilities::cBooleanOperators* getEnableCondition() const { return mEnableCondition.get(); }
    zebUI::cMouseDragController* getDragController() const { return mDragController.get(); }
    // True while a drag runs; the tool's busy flag.
    zebCore::cBoolean* getDragging() const { return mDragController->getIsDragging(); }

    zebMath::cPoint2<int>* getMouseLocation() override;
    bool setComponent(zebUI::cComponent* component) override;
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override;
    void componentObjectChanged(zebCore::cObject* object) override;
    void updateMouseCursor() override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mEnableCondition;
    zebTypes::tPointer<zebUI::cMouseDragController> mDragController;
};

} // namespace Pelorin
