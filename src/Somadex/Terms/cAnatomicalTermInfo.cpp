/*
 * Holds an id and a text, reachable through typed setters or through the generic property calls.
 * The generic calls compare the property with the two descriptors of this class and end in the
 * same setters, so both routes store a value the same way; other properties go on to cObject.
 */
#include "Somadex/Terms/cAnatomicalTermInfo.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

// The id stays null, so getAnatomicalTermInfo of a database passes over the info until setId is
// called.
cAnatomicalTermInfo::cAnatomicalTermInfo()
    : mInfo(new zebCore::cString())
{
}

cAnatomicalTermInfo::cAnatomicalTermInfo(const int& id, const zebCore::cString& info)
    : mId(new zebCore::cNumber<int>(id))
    , mInfo(new zebCore::cString(info))
{
}

cAnatomicalTermInfo::~cAnatomicalTermInfo() = default;

bool cAnatomicalTermInfo::setId(zebCore::cNumber<int>* id)
{
    return tSetter::setObjectProperty(this, ID_PROPERTY, mId, id);
}

bool cAnatomicalTermInfo::setInfo(zebCore::cString* info)
{
    return tSetter::setObjectProperty(this, INFO_PROPERTY, mInfo, info);
}

zebCore::cStringBase cAnatomicalTermInfo::toString() const
{
    // Tests the pointer, not the length: an empty text is returned as empty, and only a null one
    // leads to the base form.
    return mInfo ? zebCore::cStringBase(*mInfo) : zebCore::cObject::toString();
}

zebCore::cObject* cAnatomicalTermInfo::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == ID_PROPERTY)
        return mId.get();
    if (property != nullptr && property == INFO_PROPERTY)
        return mInfo.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cAnatomicalTermInfo::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Uses the setter instead of assigning mId.
    if (property != nullptr && property == ID_PROPERTY)
        return setId(castElement<zebCore::cNumber<int>*>(value));
    if (property != nullptr && property == INFO_PROPERTY)
        return setInfo(castElement<zebCore::cString*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermInfo, ZEB_FACTORY(zebSomadex::cAnatomicalTermInfo), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfo, ID_PROPERTY, "id", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfo, INFO_PROPERTY, "info", zebCore::cString, nullptr, nullptr)
