#include "Pelorin/States/cState.h"

#include "Core/Application/cSystem.h"

namespace Pelorin {

cState::cState()
    : mIdentifier(zebCore::cSystem::createUUIDString())
    , mDescription(new zebCore::cString(""))
{
}

cState::cState(const cState& other)
    : zebCore::cObject()
    , mIdentifier(other.mIdentifier)
    , mName(other.mName)
    , mDescription(other.mDescription)
{
}

cState::~cState() = default;

bool cState::setName(zebCore::cString* name)
{
    if (name == mName.get())
        return true;
    if (mName && name != nullptr)
        return mName->set(*name);
    mName = name;
    return true;
}

bool cState::setDescription(zebCore::cString* description)
{
    if (description == mDescription.get())
        return true;
    if (mDescription && description != nullptr)
        return mDescription->set(*description);
    mDescription = description;
    return true;
}

int cState::apply()
{
    return 0;
}

bool cState::capture()
{
    return true;
}

zebCore::cStringBase cState::toString() const
{
    if (mName)
        return *mName;
    return zebCore::cObject::toString();
}

zebCore::cObject* cState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == DESCRIPTION_PROPERTY)
        return mDescription.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    if (property == DESCRIPTION_PROPERTY)
        return setDescription(dynamic_cast<zebCore::cString*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

cState* cState::createDefaultState(cPelorinDataset* dataset)
{
    return dataset != nullptr ? new cState() : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cState, ZEB_FACTORY(Pelorin::cState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cState, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, DESCRIPTION_PROPERTY, "description", zebCore::cString, nullptr, nullptr)
