/*
 * Keeps a component's state in replaceable property objects and derives two things from them:
 * effective visibility, and the size limits written into the bounds. Visibility is rebuilt when
 * the visible boolean or the parent is replaced; the limits follow as user sizes and the native
 * peer come and go. Access by property descriptor ends in the same typed setters that direct
 * callers use. Painting, focus, mouse location and clipboard go to the peer, and without one they
 * do nothing or give null.
 */
#include "UI/Component/cComponent.h"

#include "Math/Tuples/cTupleAggregator.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeComponent.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

namespace {

// Makes a controller that combines any number of input sizes with the aggregator and writes the
// result into the output. The constructor keeps the returned object in a member.
zebMath::cTupleAggregationController<int>* sizeController(zebMath::cTupleAggregator<int>* aggregator,
                                                           zebMath::cDimension2<int>* output)
{
    auto* controller = new zebMath::cTupleAggregationController<int>();
    controller->setAggregator(aggregator);
    controller->update();
    controller->setOutputTuple(output);
    return controller;
}

} // namespace

cComponent::cComponent(const bool& topLevel)
    : mBounds(new zebMath::cBoundedRectangle<int>())
    , mContextMenuDisplayed(new zebCore::cBoolean(false))
    , mDisplayable(new zebCore::cBoolean(false))
    , mEnabled(new zebCore::cBoolean(true))
    , mMouseCursor(cMouseCursorType::ARROW.get())
    , mToolTipText(new zebCore::cString())
    , mVisible(new zebCore::cBoolean(true))
    , mEffectiveVisible(new zebUtilities::cBooleanOperators())
    , mTopLevel(topLevel)
    , mRotation(cNinetyDegreeRotation::ZERO_DEGREES.get())
{
    // No parent is set yet, so a component that is not top-level starts out effectively invisible
    // although its own visible boolean is true.
    rebuildEffectiveVisibility();
    // The strictest limit wins, so maximum sizes are combined by taking the smallest: a user
    // maximum of 500 and a native one of 400 give 400.
    mMaximumSizeController =
        sizeController(new zebMath::cMinimumTupleAggregator<int>(), mBounds->getMaximumSize());
    // Minimum sizes are combined the other way round, by taking the largest: 100 and 120 give 120.
    mMinimumSizeController =
        sizeController(new zebMath::cMaximumTupleAggregator<int>(), mBounds->getMinimumSize());
    setComponent(this);
}

cComponent::~cComponent()
{
    // Everything that watches the component sees it leave the screen while it is whole.
    mDisplayable->set(false);
    // Takes back the registration made at the end of the constructor.
    setComponent(nullptr);
    // Others may still hold the peer, so its link back to this component is cleared before the
    // reference is dropped.
    if (mNativeComponent)
        mNativeComponent->setComponent(nullptr);
    mNativeComponent = nullptr;
    mMinimumSizeController = nullptr;
    mMaximumSizeController = nullptr;
    // Children use this boolean as an operand and may still hold it; clearing releases its own
    // operands, the parent's boolean among them.
    mEffectiveVisible->clear();
}

bool cComponent::setBounds(zebMath::cBoundedRectangle<int>* bounds)
{
    if (bounds == nullptr || bounds == mBounds.get())
        return false;
    // The controllers are pointed at the new rectangle before the property change is fired. From
    // then on the old rectangle no longer receives the combined limits.
    mMaximumSizeController->setOutputTuple(bounds->getMaximumSize());
    mMinimumSizeController->setOutputTuple(bounds->getMinimumSize());
    return setObjectProperty(this, BOUNDS_PROPERTY, mBounds, bounds);
}

bool cComponent::setConstraint(zebCore::cObject* constraint)
{
    return setObjectProperty(this, CONSTRAINT_PROPERTY, mConstraint, constraint);
}

// The constraint is stored as a mutable pointer, so constness is cast away here. Code that reads
// the constraint back must not modify it, as it may be a shared constant.
bool cComponent::setConstraint(const zebCore::cObject* constraint)
{
    return setConstraint(const_cast<zebCore::cObject*>(constraint));
}

bool cComponent::setContextMenu(cMenu* menu)
{
    return setObjectProperty(this, CONTEXT_MENU_PROPERTY, mContextMenu, menu);
}

bool cComponent::setContextMenuDisplayed(zebCore::cBoolean* displayed)
{
    return setNonNullObjectProperty(this, CONTEXT_MENU_DISPLAYED_PROPERTY, mContextMenuDisplayed, displayed);
}

bool cComponent::setDisplayable(zebCore::cBoolean* displayable)
{
    return setNonNullObjectProperty(this, DISPLAYABLE_PROPERTY, mDisplayable, displayable);
}

// Replaces the boolean object itself. To switch the component on or off for those already watching
// the boolean, set the value of the current one instead.
bool cComponent::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

bool cComponent::setFont(cFont* font)
{
    return setObjectProperty(this, FONT_PROPERTY, mFont, font);
}

bool cComponent::setMouseCursor(const cMouseCursorType* cursor)
{
    if (cursor == nullptr)
        return false;
    // Cursor types are constants compared by identity. Setting the current one counts as success
    // but fires nothing, whereas null is refused.
    if (cursor == mMouseCursor.get())
        return true;
    // Keeps the old cursor alive until the listeners have been told about it.
    zebTypes::tPointer<const cMouseCursorType> old(mMouseCursor.get());
    mMouseCursor = cursor;
    firePropertyChange(MOUSE_CURSOR_PROPERTY, old.get(), cursor);
    return true;
}

// Records the parent and announces it; the container's own list of children is not touched here.
// Null detaches the component, which hides it unless it is top-level.
bool cComponent::setParent(cContainer* parent)
{
    zebTypes::tPointer<cContainer> old(mParent.get());
    mParent = parent;
    // A component has several event producer bases, so the cast picks one path to the object that
    // the event carries.
    firePropertyChange(PARENT_PROPERTY, static_cast<cMouseEventProducer*>(old.get()),
                       static_cast<cMouseEventProducer*>(parent));
    // Runs after the event, so a listener to the parent property still reads the effective
    // visibility computed under the old parent.
    rebuildEffectiveVisibility();
    return true;
}

bool cComponent::setToolTipText(zebCore::cString* text)
{
    return setNonNullObjectProperty(this, TOOL_TIP_TEXT_PROPERTY, mToolTipText, text);
}

bool cComponent::setUserMaximumSize(zebMath::cDimension2<int>* size)
{
    // Compared by identity: a different object of equal size is a new limit, while the same object
    // is left alone, since the controller already has it as an input.
    if (size == mUserMaximumSize.get())
        return false;
    // The old limit leaves the inputs while the member still holds it. Passing null ends here with
    // the user's limit gone and only the native one left.
    if (mUserMaximumSize)
        mMaximumSizeController->getInputTuples()->remove(mUserMaximumSize.get());
    setObjectProperty(this, USER_MAXIMUM_SIZE_PROPERTY, mUserMaximumSize, size);
    if (size != nullptr)
        mMaximumSizeController->getInputTuples()->add(size);
    return true;
}

// Mirrors the maximum, but the larger size wins here: a user minimum of 50 beside a native minimum
// of 80 leaves 80 in the bounds.
bool cComponent::setUserMinimumSize(zebMath::cDimension2<int>* size)
{
    if (size == mUserMinimumSize.get())
        return false;
    if (mUserMinimumSize)
        mMinimumSizeController->getInputTuples()->remove(mUserMinimumSize.get());
    setObjectProperty(this, USER_MINIMUM_SIZE_PROPERTY, mUserMinimumSize, size);
    if (size != nullptr)
        mMinimumSizeController->getInputTuples()->add(size);
    return true;
}

bool cComponent::setVisible(zebCore::cBoolean* visible)
{
    if (!setNonNullObjectProperty(this, VISIBLE_PROPERTY, mVisible, visible))
        return false;
    // Effective visibility has the visible boolean as an operand, so replacing the object requires
    // a rebuild; a refused null leaves the old operands in place.
    rebuildEffectiveVisibility();
    return true;
}

bool cComponent::setRotation(const cNinetyDegreeRotation* rotation)
{
    if (rotation == nullptr)
        return false;
    // As with the cursor, the current rotation is accepted without an event.
    if (rotation == mRotation.get())
        return true;
    zebTypes::tPointer<const cNinetyDegreeRotation> old(mRotation.get());
    mRotation = rotation;
    firePropertyChange(ROTATION_PROPERTY, old.get(), rotation);
    return true;
}

void cComponent::rebuildEffectiveVisibility()
{
    // Operands accumulate, so the old ones, including those of a former parent, must go first.
    mEffectiveVisible->clear();
    mEffectiveVisible->addOperand(mVisible.get(), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    // The parent's effective visibility already covers its own ancestors, so one operand stands
    // for the whole chain: visible true under a parent that is effectively hidden gives true AND
    // false, which is false. Without a parent, a component that is not top-level gets a constant
    // false and stays hidden until it is placed in a container, while a top-level one depends on
    // its own boolean alone.
    if (cContainer* parent = mParent.get())
        mEffectiveVisible->addOperand(parent->getEffectiveVisible(),
                                      zebUtilities::cBooleanOperationType::AND_OPERATION.get());
    else if (!mTopLevel)
        mEffectiveVisible->addOperand(new zebCore::cBoolean(false),
                                      zebUtilities::cBooleanOperationType::AND_OPERATION.get());
}

void cComponent::setNativeComponent(cNativeComponent* peer)
{
    if (peer == mNativeComponent.get())
        return;
    // The old peer's limits are taken out while the peer is still held, because its size objects
    // are reached through it. Limits set by the user stay in the controllers.
    if (mNativeComponent) {
        mMaximumSizeController->getInputTuples()->remove(mNativeComponent->getNativeMaximumSize());
        mMinimumSizeController->getInputTuples()->remove(mNativeComponent->getNativeMinimumSize());
    }
    mNativeComponent = peer;
    if (peer != nullptr) {
        mMaximumSizeController->getInputTuples()->add(peer->getNativeMaximumSize());
        mMinimumSizeController->getInputTuples()->add(peer->getNativeMinimumSize());
    }
}

// Adds up locations along the parent chain, leaving out the ancestor's own. A button at (10, 5) in
// a panel at (20, 30) in a window gives (30, 35) for the window. The component itself, a null
// ancestor and one outside the chain all give null.
zebMath::cPoint2<int>* cComponent::getLocationIn(const cComponent* ancestor) const
{
    if (ancestor == this)
        return nullptr;
    cContainer* parent = mParent.get();
    const zebMath::cPoint2<int>* own = mBounds->getLocation();
    // The check for a parent keeps a null ancestor from matching the end of the chain.
    if (parent != nullptr && static_cast<const cComponent*>(parent) == ancestor)
        return new zebMath::cPoint2<int>(own->x, own->y);
    if (parent == nullptr)
        return nullptr;
    zebMath::cPoint2<int>* above = parent->getLocationIn(ancestor);
    if (above == nullptr)
        return nullptr;
    return new zebMath::cPoint2<int>(own->x + above->x, own->y + above->y);
}

// A container without a parent is its own root. If the topmost component is not a container, the
// result is null.
cContainer* cComponent::getRootContainer() const
{
    const cComponent* top = this;
    while (top->getParent() != nullptr)
        top = top->getParent();
    return dynamic_cast<cContainer*>(const_cast<cComponent*>(top));
}

zebMath::cPoint2<int>* cComponent::getMouseLocation()
{
    return mNativeComponent ? mNativeComponent->getMouseLocation() : nullptr;
}

cClipboard* cComponent::getClipboard() const
{
    // The clipboard is the peer itself when its class also implements that interface. The cast
    // gives null for a missing peer as well, so no separate check is needed.
    return dynamic_cast<cClipboard*>(mNativeComponent.get());
}

void cComponent::repaint()
{
    if (mNativeComponent)
        mNativeComponent->repaint();
}

void cComponent::repaintImmediately()
{
    if (mNativeComponent)
        mNativeComponent->repaintImmediately();
}

void cComponent::requestFocus()
{
    if (mNativeComponent)
        mNativeComponent->requestFocus();
}

// A false flag leaves that kind of event as it is; it does not enable it. The fourth flag, for
// gestures, is ignored at this level, and subclasses can override the method to handle it.
void cComponent::disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool&)
{
    if (mouse)
        disableMouseEvents();
    if (motion)
        disableMouseMotionEvents();
    if (key)
        disableKeyEvents();
}

// The counterpart works the same way: false does not disable anything.
void cComponent::enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool&)
{
    if (mouse)
        enableMouseEvents();
    if (motion)
        enableMouseMotionEvents();
    if (key)
        enableKeyEvents();
}

// Descriptors are compared by address. The constraint and the mouse cursor are read through the
// const variant further down, and a property not matched here is passed to the base class.
zebCore::cObject* cComponent::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == BOUNDS_PROPERTY)
        return mBounds.get();
    if (p == CONTEXT_MENU_PROPERTY)
        return mContextMenu.get();
    if (p == DISPLAYABLE_PROPERTY)
        return mDisplayable.get();
    if (p == ENABLED_PROPERTY)
        return mEnabled.get();
    if (p == FONT_PROPERTY)
        return mFont.get();
    if (p == PARENT_PROPERTY)
        return static_cast<cMouseEventProducer*>(mParent.get());
    if (p == TOOL_TIP_TEXT_PROPERTY)
        return mToolTipText.get();
    if (p == USER_MAXIMUM_SIZE_PROPERTY)
        return mUserMaximumSize.get();
    if (p == USER_MINIMUM_SIZE_PROPERTY)
        return mUserMinimumSize.get();
    if (p == VISIBLE_PROPERTY)
        return mVisible.get();
    return zebCore::cEventProducer::getPropertyValue(p);
}

// A value of the wrong type reaches the typed setter as null. The bounds, the booleans and the
// tool tip text refuse that, while the context menu, font, parent and user sizes are cleared by
// it.
bool cComponent::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == BOUNDS_PROPERTY)
        return setBounds(dynamic_cast<zebMath::cBoundedRectangle<int>*>(v));
    if (p == CONSTRAINT_PROPERTY)
        return setConstraint(v);
    if (p == CONTEXT_MENU_PROPERTY)
        return setContextMenu(dynamic_cast<cMenu*>(v));
    if (p == DISPLAYABLE_PROPERTY)
        return setDisplayable(dynamic_cast<zebCore::cBoolean*>(v));
    if (p == ENABLED_PROPERTY)
        return setEnabled(dynamic_cast<zebCore::cBoolean*>(v));
    if (p == FONT_PROPERTY)
        return setFont(dynamic_cast<cFont*>(v));
    if (p == PARENT_PROPERTY)
        return setParent(dynamic_cast<cContainer*>(v));
    if (p == TOOL_TIP_TEXT_PROPERTY)
        return setToolTipText(dynamic_cast<zebCore::cString*>(v));
    if (p == USER_MAXIMUM_SIZE_PROPERTY)
        return setUserMaximumSize(dynamic_cast<zebMath::cDimension2<int>*>(v));
    if (p == USER_MINIMUM_SIZE_PROPERTY)
        return setUserMinimumSize(dynamic_cast<zebMath::cDimension2<int>*>(v));
    if (p == VISIBLE_PROPERTY)
        return setVisible(dynamic_cast<zebCore::cBoolean*>(v));
    return zebCore::cEventProducer::setPropertyValue(p, v);
}

// Serves the two properties whose values may be shared constants. The constraint can be set
// through either variant but is read through this one.
const zebCore::cObject* cComponent::getConstPropertyValue(const zebCore::cProperty* p) const
{
    if (p == CONSTRAINT_PROPERTY)
        return mConstraint.get();
    if (p == MOUSE_CURSOR_PROPERTY)
        return mMouseCursor.get();
    return zebCore::cEventProducer::getConstPropertyValue(p);
}

bool cComponent::setConstPropertyValue(const zebCore::cProperty* p, const zebCore::cObject* v)
{
    // The const argument selects the const overload of the setter.
    if (p == CONSTRAINT_PROPERTY)
        return setConstraint(v);
    if (p == MOUSE_CURSOR_PROPERTY)
        return setMouseCursor(dynamic_cast<const cMouseCursorType*>(v));
    return zebCore::cEventProducer::setConstPropertyValue(p, v);
}

// Static, so a registration belongs to the cursor type and is not tied to one component.
void cComponent::addCustomMouseCursor(const cMouseCursorType* type, const zebImaging::cImage<unsigned char>* image,
                                      const zebMath::cPoint2<int>* hotSpot)
{
    cNativeComponent::addCustomMouseCursor(type, image, hotSpot);
}

void cComponent::addCustomMouseCursor(const cMouseCursorType* type, const zebCore::cString& imageName,
                                      const zebMath::cPoint2<int>* hotSpot)
{
    cNativeComponent::addCustomMouseCursor(type, imageName, hotSpot);
}

void cComponent::removeCustomMouseCursor(const cMouseCursorType* type)
{
    cNativeComponent::removeCustomMouseCursor(type);
}

} // namespace zebUI

// The bases repeat those of the class declaration, and each property's value type matches what its
// typed setter takes. The constraint is declared as a plain object because layout managers use
// different kinds of values for it.
ZEB_DEFINE_CLASS(zebUI::cComponent, ZEB_NO_FACTORY, zebUI::cMouseEventProducer, zebUI::cMouseMotionEventProducer,
                 zebUI::cKeyEventProducer, zebUI::cComponentListener)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, BOUNDS_PROPERTY, "bounds", zebMath::cBoundedRectangle<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, CONSTRAINT_PROPERTY, "constraint", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, CONTEXT_MENU_PROPERTY, "context menu", zebUI::cMenu, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, CONTEXT_MENU_DISPLAYED_PROPERTY, "context menu displayed", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, FONT_PROPERTY, "font", zebUI::cFont, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, MOUSE_CURSOR_PROPERTY, "mouse cursor", zebUI::cMouseCursorType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, PARENT_PROPERTY, "parent", zebUI::cContainer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, TOOL_TIP_TEXT_PROPERTY, "tool tip text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, USER_MAXIMUM_SIZE_PROPERTY, "user maximum size", zebMath::cDimension2<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, USER_MINIMUM_SIZE_PROPERTY, "user minimum size", zebMath::cDimension2<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, VISIBLE_PROPERTY, "visible", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComponent, ROTATION_PROPERTY, "rotation", zebUI::cNinetyDegreeRotation, nullptr, nullptr)
