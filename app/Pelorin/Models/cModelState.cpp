#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

cModelState::cModelState() = default;

cModelState::~cModelState() = default;

bool cModelState::setModelIdentifier(zebCore::cString* identifier)
{
    return setObjectProperty(this, MODEL_IDENTIFIER_PROPERTY, mModelIdentifier, identifier);
}

bool cModelState::setPosition(zebMath::cPoint3<float>* position)
{
    return setObjectProperty(this, POSITION_PROPERTY, mPosition, position);
}

bool cModelState::setOrientation(zebMath::cQuaternion<float>* orientation)
{
    return setObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

zebCore::cObject* cModelState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == MODEL_IDENTIFIER_PROPERTY)
        return mModelIdentifier.get();
    if (property == POSITION_PROPERTY)
        return mPosition.get();
    if (property == ORIENTATION_PROPERTY)
        return mOrientation.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cModelState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == MODEL_IDENTIFIER_PROPERTY)
        return setModelIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == POSITION_PROPERTY)
        return setPosition(dynamic_cast<zebMath::cPoint3<float>*>(value));
    if (property == ORIENTATION_PROPERTY)
        return setOrientation(dynamic_cast<zebMath::cQuaternion<float>*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelState, ZEB_FACTORY(Pelorin::cModelState), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, MODEL_IDENTIFIER_PROPERTY, "model identifier", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, POSITION_PROPERTY, "position", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cModelState, ORIENTATION_PROPERTY, "orientation", zebMath::cQuaternion<float>, nullptr,
                    nullptr)
