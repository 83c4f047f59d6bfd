/*
 * Passes the mouse events it receives on to a drag controller, which moves the image location of
 * the attached view. setComponent connects the controller only to a view that converts image
 * locations, and componentObjectChanged brings in the view's own boolean. One condition enables
 * the controller, and together with the dragging flag it also decides the mouse cursor. When a
 * motion event has moved the image of a cross-section view, the UI manager is asked to repaint.
 */
#include "Pelorin/CrossSections/cMoveTool.h"

#include "Core/Events/cEvent.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

cMoveTool::cMoveTool()
    : zebUI::cInputTool(*zebTypes::tPointer<zebCore::cString>(zebCore::cNativeLocalization::getLocalizedString(469)),
                        zebUI::cKeyType::M.get())
    , mEnableCondition(new zebUtilities::cBooleanOperators())
    , mDragController(new zebUI::cMouseDragController())
{
    // With table gestures on, a constant true stands in for the enabled flag, so dragging does not
    // depend on it. This is operand 0 and stays; the view's boolean becomes operand 1.
    zebCore::cBoolean* first = cFeatures::isOn(cFeatureType::TABLE_GESTURES) ? new zebCore::cBoolean(true) : getEnabled();
    mEnableCondition->addOperand(first, zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    mEnableCondition->addPropertyChangeListener(this);
    mDragController->setMouseButtonType(zebUI::cMouseButtonType::LEFT.get());
    mDragController->setEnabled(mEnableCondition);
    mDragController->getIsDragging()->addPropertyChangeListener(this);
    // The busy flag is the dragging boolean itself, so nothing has to keep the two in step.
    setBusy(mDragController->getIsDragging());
}

cMoveTool::~cMoveTool()
{
    mEnableCondition->removePropertyChangeListener(this);
    mDragController->getIsDragging()->removePropertyChangeListener(this);
    // The controller has this tool as its event producer and may be held elsewhere through
    // getDragController, so it is detached before the tool goes.
    mDragController->setMouseEventProducer(nullptr, false);
    mDragController->setMouseMotionEventProducer(nullptr, false);
}

zebMath::cPoint2<int>* cMoveTool::getMouseLocation()
{
    auto* producer = dynamic_cast<zebUI::cMouseEventProducer*>(getComponent());
    return producer != nullptr ? producer->getMouseLocation() : nullptr;
}

bool cMoveTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    auto* conversion = accepted ? dynamic_cast<zebUI::cImageLocationConversion*>(component) : nullptr;
    if (conversion != nullptr) {
        // The producer is the tool and not the view, so the controller hears just the events that
        // the tool is handed and fires again.
        mDragController->setMouseEventProducer(this, false);
        mDragController->setMouseMotionEventProducer(this, false);
    } else {
        mDragController->setMouseEventProducer(nullptr, false);
        mDragController->setMouseMotionEventProducer(nullptr, false);
    }
    mDragController->setImageLocationConversion(conversion);
    // Also true for an accepted component that converts no locations; the tool is then attached
    // but drags nothing.
    return accepted;
}

void cMoveTool::handleMouseEvent(zebUI::cMouseEvent* event)
{
    fireMouseEvent(event);
}

void cMoveTool::handleMouseMotionEvent(zebUI::cMouseEvent* event)
{
    zebUI::cImageLocationConversion* conversion = mDragController->getImageLocationConversion();
    if (conversion == nullptr || dynamic_cast<cCrossSectionView*>(getComponent()) == nullptr) {
        fireMouseMotionEvent(event);
        return;
    }
    // A copy, not the pointer, so that a move made in place still shows as a difference. The drag
    // controller acts within the fire call, which is why the location can be compared right after
    // it.
    const zebMath::cPoint2<float> before(*conversion->getImageLocation());
    fireMouseMotionEvent(event);
    const zebMath::cPoint2<float>* after = conversion->getImageLocation();
    if (after->x == before.x && after->y == before.y)
        return;
    if (cUIManager* manager =
            zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER))
        manager->repaintViews(nullptr);
}

void cMoveTool::componentObjectChanged(zebCore::cObject* object)
{
    auto* flag = dynamic_cast<zebCore::cBoolean*>(object);
    if (flag == nullptr)
        return;
    // Two operands mean that an earlier view's boolean is present; it is taken out first so that
    // it cannot go on blocking the drag in the new view.
    if (mEnableCondition->getOperationCount() == 2)
        mEnableCondition->removeOperandAt(1);
    mEnableCondition->addOperand(flag, zebUtilities::cBooleanOperationType::AND_OPERATION.get());
}

void cMoveTool::updateMouseCursor()
{
    zebUI::cComponent* component = getComponent();
    if (component == nullptr)
        return;
    // The enabled flag is tested on its own because the condition does not contain it when table
    // gestures are on.
    if (!getEnabled()->get() || !mEnableCondition->get())
        component->setMouseCursor(zebUI::cMouseCursorType::ARROW.get());
    else if (mDragController->getIsDragging()->get())
        component->setMouseCursor(zebUI::cMouseCursorType::CLOSED_HAND.get());
    else
        component->setMouseCursor(zebUI::cMouseCursorType::OPEN_HAND.get());
}

void cMoveTool::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    // Both sources feed the choice in updateMouseCursor, so the cursor is refreshed when a drag
    // starts or ends and when the condition changes.
    if (source == mDragController->getIsDragging() || source == mEnableCondition.get()) {
        refreshMouseCursor();
        return;
    }
    zebUI::cInputTool::propertyChange(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cMoveTool, ZEB_NO_FACTORY, zebUI::cInputTool, zebUI::cMouseEventProducer,
                 zebUI::cMouseMotionEventProducer)
