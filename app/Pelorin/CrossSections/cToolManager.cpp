/*
 * Builds the input tools, wires them to each other and keeps the manager's current component in
 * step with the user's pointer or fingers. Views are registered through addComponent, which
 * attaches one shared listener to them. That listener hands the source of an event to follow,
 * which looks it up among the registered views and makes it current. The features read in
 * createTools decide which tools exist, so the pointers of the optional ones can be null.
 */
#include "Pelorin/CrossSections/cToolManager.h"

#include "Pelorin/CrossSections/cCrossSectionExpansionTool.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cPlaneInteractionTool.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/Shell/cFeatures.h"
#include "UI/Menus/cKeyCombination.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

cToolManager::cToolManagerListener::cToolManagerListener(cToolManager* manager)
    : mManager(manager)
{
}

// Mouse following stops while the manager's mouse input is disabled. Motion inside the view that
// is already current is the frequent case and returns early, sparing the search in follow.
void cToolManager::cToolManagerListener::mouseMotionEventOccurred(zebUI::cMouseEvent* event)
{
    if (!mManager->getMouseEnabled()->get())
        return;
    const zebUI::cMouseEventType* type = event->getType();
    if (type == zebUI::cMouseEventType::MOVED.get() &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(mManager->getComponent()))
        return;
    if (type != zebUI::cMouseEventType::MOVED.get() && type != zebUI::cMouseEventType::ENTERED.get())
        return;
    mManager->follow(event->getSource());
}

// Gestures are followed whatever the mouse setting, as the touch table runs with the mouse
// disabled. The result is RESULT_NONE because this listener only observes and does not claim the
// gesture.
unsigned cToolManager::cToolManagerListener::gestureEventOccurred(const zebUI::cGestureEvent* event)
{
    if (event->getSource() != static_cast<zebCore::cEventProducer*>(mManager->getComponent()))
        mManager->follow(event->getSource());
    return zebUI::cGestureEventListener::RESULT_NONE;
}

cToolManager::cToolManager()
    : mComponents(new zebCore::cArrayList<zebUI::cComponent*>(0))
    , mNavigationActive(new zebUtilities::cBooleanOperators())
{
    mListener = new cToolManagerListener(this);
    createTools();
}

cToolManager::~cToolManager()
{
    // removeComponent shrinks the list, so taking the last entry each time ends the loop. It
    // detaches the listener from the views while the manager it points to still exists.
    while (mComponents->size() > 0)
        removeComponent(mComponents->get(mComponents->size() - 1));
}

// The order matters: parent tools, key bindings and navigation operands refer to tools made
// earlier in the method, and those tied to TABLE_GESTURES may be used only under that feature or
// after a null check.
void cToolManager::createTools()
{
    const bool tableGestures = cFeatures::isOn(cFeatureType::TABLE_GESTURES);
    const bool varmel = cFeatures::isOn(cFeatureType::VARMEL);
    zebCore::cList<zebUI::cTool*>* tools = getTools();
    setMouseEnabled(new zebCore::cBoolean(!tableGestures));
    if (tableGestures) {
        mPlaneInteractionTool = new cPlaneInteractionTool();
        tools->add(mPlaneInteractionTool);
        mCrossSectionExpansionTool = new cCrossSectionExpansionTool();
        tools->add(mCrossSectionExpansionTool);
    }
    mIdentifyTool = new cIdentifyTool();
    tools->add(mIdentifyTool);
    // Dissecting and highlighting are two instances of one class, told apart by their mode. On the
    // touch table both start with their input disabled.
    mDissectTool = new cHighlightDissectTool(cHighlightDissectTool::DISSECT_MODE);
    mDissectTool->setInputEnabled(new zebCore::cBoolean(!tableGestures));
    tools->add(mDissectTool);
    mHighlightTool = new cHighlightDissectTool(cHighlightDissectTool::HIGHLIGHT_MODE);
    mHighlightTool->setInputEnabled(new zebCore::cBoolean(!tableGestures));
    tools->add(mHighlightTool);
    mMoveTool = new cMoveTool();
    tools->add(mMoveTool);
    if (tableGestures) {
        mPanZoomTool = new cPanZoomTool();
        tools->add(mPanZoomTool);
        mPanZoomTool->getSelected()->set(true);
        setDefaultTool(mPanZoomTool);
        mSurfaceOpacityTool = new cSurfaceOpacityTool();
        tools->add(mSurfaceOpacityTool);
    }
    mRotateTool = new cRotateTool();
    tools->add(mRotateTool);
    if (tableGestures) {
        // Links the chain from pan-zoom to rotate to cross-section expansion. Both ends exist only
        // with TABLE_GESTURES, hence the second test of the flag once the rotate tool is made.
        mPanZoomTool->setParentTool(mRotateTool);
        mRotateTool->setParentTool(mCrossSectionExpansionTool);
    }
    if (varmel) {
        mViewRotateTool = new cViewRotateTool();
        tools->add(mViewRotateTool);
    }
    mZoomTool = new cZoomTool();
    tools->add(mZoomTool);
    // Off the touch table nothing is chosen until the user picks a tool button: a first click
    // into a view only identifies (the identify tool takes the input meanwhile).
    if (!tableGestures) {
        clearSelection();
        setEnabledTool(mIdentifyTool);
    }

    auto combination = [](const zebUI::cKeyType* key) { return new zebUI::cKeyCombination(key); };
    zebUI::cKeyCombination* alt = combination(zebUI::cKeyType::ALT.get());
    // From dissect, shift leads to highlight, alt to rotate and command to move. Highlight has the
    // same bindings with shift leading back to dissect, and move and rotate lead to each other
    // with alt.
    mDissectTool->addKeyBinding(mHighlightTool, combination(zebUI::cKeyType::SHIFT.get()));
    mDissectTool->addKeyBinding(mRotateTool, alt);
    mDissectTool->addKeyBinding(mMoveTool, combination(zebUI::cKeyType::COMMAND.get()));
    mHighlightTool->addKeyBinding(mDissectTool, combination(zebUI::cKeyType::SHIFT.get()));
    mHighlightTool->addKeyBinding(mRotateTool, alt);
    mHighlightTool->addKeyBinding(mMoveTool, combination(zebUI::cKeyType::COMMAND.get()));
    mMoveTool->addKeyBinding(mRotateTool, combination(zebUI::cKeyType::ALT.get()));
    mRotateTool->addKeyBinding(mMoveTool, combination(zebUI::cKeyType::ALT.get()));

    using tOperation = zebUtilities::cBooleanOperationType;
    // The first operand starts the expression and the others are joined by OR: with only the
    // rotate tool enabled, false OR true gives true. The two touch-table tools take part only if
    // they were made.
    mNavigationActive->addOperand(mMoveTool->getEnabled(), tOperation::DEFAULT_OPERATION.get());
    mNavigationActive->addOperand(mRotateTool->getEnabled(), tOperation::OR_OPERATION.get());
    if (mPanZoomTool)
        mNavigationActive->addOperand(mPanZoomTool->getEnabled(), tOperation::OR_OPERATION.get());
    if (mPlaneInteractionTool)
        mNavigationActive->addOperand(mPlaneInteractionTool->getEnabled(), tOperation::OR_OPERATION.get());
}

void cToolManager::addComponent(zebUI::cComponent* component)
{
    // A view registered twice would get the listener twice. The list holds plain pointers, so a
    // view must be removed before it is destroyed: follow and the destructor still use its
    // entries.
    if (component == nullptr || mComponents->indexOf(component) != -1)
        return;
    if (auto* gestures = dynamic_cast<zebUI::cGestureEventProducer*>(component))
        gestures->addGestureEventListener(mListener);
    component->addMouseMotionEventListener(mListener);
    mComponents->add(component);
}

void cToolManager::removeComponent(zebUI::cComponent* component)
{
    if (component == nullptr || mComponents->indexOf(component) == -1)
        return;
    if (auto* gestures = dynamic_cast<zebUI::cGestureEventProducer*>(component))
        gestures->removeGestureEventListener(mListener);
    component->removeMouseMotionEventListener(mListener);
    mComponents->remove(component);
}

void cToolManager::follow(zebCore::cEventProducer* source)
{
    // Both sides are compared as cEventProducer pointers, since a component's address may differ
    // between its base classes. A source that is not registered clears the current component.
    for (int i = 0; i < mComponents->size(); ++i)
        if (static_cast<zebCore::cEventProducer*>(mComponents->get(i)) == source) {
            setComponent(mComponents->get(i));
            return;
        }
    setComponent(nullptr);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cToolManager, ZEB_FACTORY(Pelorin::cToolManager), zebUI::cToolManager)
ZEB_DEFINE_CLASS(Pelorin::cToolManager::cToolManagerListener, ZEB_NO_FACTORY, zebUI::cMouseMotionEventListener,
                 zebUI::cGestureEventListener)
