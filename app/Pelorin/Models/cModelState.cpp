/*
 * Holds the data of one placed model and reports changes to it as property changes. The typed
 * setters go through store, and the generic property access leads to the same setters, so both
 * ways notify listeners alike. The scene node and the default placement are written directly and
 * fire nothing.
 */
#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

cModelState::cModelState() = default;

// Copies the values into new objects, so changing the copy's position does not move the original.
// The scene node is not taken over: the copy has no subtree until it is placed itself.
cModelState::cModelState(const cModelState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
{
    if (other.mModelIdentifier)
        mModelIdentifier = new zebCore::cString(*other.mModelIdentifier);
    if (other.mPosition)
        mPosition = new zebMath::cPoint3<float>(*other.mPosition);
    if (other.mOrientation)
        mOrientation = new zebMath::cQuaternion<float>(*other.mOrientation);
    if (other.mColor)
        mColor = new zebMath::cColor4<float>(*other.mColor);
}

cModelState::~cModelState() = default;

zebCore::cStringBase cModelState::toString() const
{
    if (mModelIdentifier)
        return *mModelIdentifier;
    return zebCore::cObject::toString();
}

template <class T>
bool cModelState::store(const zebCore::cProperty* property, zebTypes::tPointer<T>& member, T* value)
{
    // Objects are compared by address, not by value. A new point with equal coordinates still
    // fires a change, while setting the same point again after altering its coordinates does not.
    if (value == member.get())
        return true;
    // Keeps the old value alive past the assignment, so listeners can still read it during the
    // event.
    zebTypes::tPointer<T> old(member.get());
    member = value;
    firePropertyChange(property, old.get(), value);
    return true;
}

bool cModelState::setModelIdentifier(zebCore::cString* identifier)
{
    return store(MODEL_IDENTIFIER_PROPERTY, mModelIdentifier, identifier);
}

bool cModelState::setPosition(zebMath::cPoint3<float>* position)
{
    return store(POSITION_PROPERTY, mPosition, position);
}

bool cModelState::setOrientation(zebMath::cQuaternion<float>* orientation)
{
    return store(ORIENTATION_PROPERTY, mOrientation, orientation);
}

bool cModelState::setColor(zebMath::cColor4<float>* color)
{
    return store(COLOR_PROPERTY, mColor, color);
}

// Written by cModelManager when it places the model.
bool cModelState::setSceneNode(zebGraphics::cSceneNode* node)
{
    mSceneNode = node;
    return true;
}

// Identifier and colour stay as they are. The old position and orientation objects are replaced,
// and a transform that already adopted them keeps the old ones, so this belongs before the state
// joins the manager's list.
void cModelState::createDefaultPlacement()
{
    mPosition = new zebMath::cPoint3<float>();
    mOrientation = new zebMath::cQuaternion<float>(0.0f, 0.0f, 0.0f, 1.0f);
}

zebCore::cObject* cModelState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == MODEL_IDENTIFIER_PROPERTY)
        return mModelIdentifier.get();
    if (property == POSITION_PROPERTY)
        return mPosition.get();
    if (property == ORIENTATION_PROPERTY)
        return mOrientation.get();
    if (property == COLOR_PROPERTY)
        return mColor.get();
    // The scene node has no property of its own here; other keys are left to the base class.
    return zebCore::cObject::getPropertyValue(property);
}

bool cModelState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A null value, or one of another type, reaches the setter as null and clears the property.
    if (property == MODEL_IDENTIFIER_PROPERTY)
        return setModelIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == POSITION_PROPERTY)
        return setPosition(dynamic_cast<zebMath::cPoint3<float>*>(value));
    if (property == ORIENTATION_PROPERTY)
        return setOrientation(dynamic_cast<zebMath::cQuaternion<float>*>(value));
    if (property == COLOR_PROPERTY)
        return setColor(dynamic_cast<zebMath::cColor4<float>*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelState, ZEB_FACTORY(Pelorin::cModelState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, MODEL_IDENTIFIER_PROPERTY, "model identifier", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, POSITION_PROPERTY, "position", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, ORIENTATION_PROPERTY, "orientation", zebMath::cQuaternion<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, COLOR_PROPERTY, "color", zebMath::cColor4<float>, nullptr, nullptr)
