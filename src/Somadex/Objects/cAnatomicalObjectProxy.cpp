/*
 * Stands in for another anatomical object by passing term id, names and most property access on to
 * it. The proxy keeps its own place in the tree and its own choice between short and extended
 * names, so one target can appear in several places and be shown differently in each. Without a
 * target the forwarding methods return null, empty text or false.
 */
#include "Somadex/Objects/cAnatomicalObjectProxy.h"

namespace zebSomadex {

cAnatomicalObjectProxy::cAnatomicalObjectProxy() = default;

// The base is built without a term id, and that stays so: the overridden getter and setter work on
// the target's.
cAnatomicalObjectProxy::cAnatomicalObjectProxy(cAnatomicalObject* target)
    : mAnatomicalObject(target)
{
}

cAnatomicalObjectProxy::~cAnatomicalObjectProxy() = default;

zebCore::cStringBase cAnatomicalObjectProxy::toString() const
{
    if (!mAnatomicalObject)
        return cObject::toString();
    const zebCore::cBoolean* useExtendedName = getUseExtendedName();
    // The target's toString() would apply the target's own switch, hence the direct call. A target
    // without names shows its own class name, not the proxy's.
    return mAnatomicalObject->getDisplayName(useExtendedName != nullptr && useExtendedName->get());
}

bool cAnatomicalObjectProxy::setAnatomicalObject(cAnatomicalObject* target)
{
    // Term id and names may differ from now on, yet no event is fired for them; followers have to
    // listen to this property.
    return setObjectProperty(this, ANATOMICAL_OBJECT_PROPERTY, mAnatomicalObject, target);
}

zebCore::cNumber<int>* cAnatomicalObjectProxy::getAnatomicalTermId() const
{
    return mAnatomicalObject ? mAnatomicalObject->getAnatomicalTermId() : nullptr;
}

bool cAnatomicalObjectProxy::setAnatomicalTermId(zebCore::cNumber<int>* termId)
{
    // This changes the target itself, so other proxies of it see the new id too, and the event
    // comes from the target.
    return mAnatomicalObject && mAnatomicalObject->setAnatomicalTermId(termId);
}

zebCore::cString cAnatomicalObjectProxy::getName() const
{
    return mAnatomicalObject ? mAnatomicalObject->getName() : zebCore::cString();
}

zebCore::cString cAnatomicalObjectProxy::getExtendedName() const
{
    return mAnatomicalObject ? mAnatomicalObject->getExtendedName() : zebCore::cString();
}

zebCore::cObject* cAnatomicalObjectProxy::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_OBJECT_PROPERTY)
        return mAnatomicalObject.get();
    return mAnatomicalObject ? mAnatomicalObject->getPropertyValue(property) : nullptr;
}

bool cAnatomicalObjectProxy::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_OBJECT_PROPERTY)
        return setAnatomicalObject(dynamic_cast<cAnatomicalObject*>(value));
    // Without this branch the list would go to the target and replace the target's children
    // instead of the proxy's.
    if (property == ANATOMICAL_OBJECTS_PROPERTY)
        return setAnatomicalObjects(dynamic_cast<tObjects*>(value));
    return mAnatomicalObject && mAnatomicalObject->setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectProxy, ZEB_FACTORY(zebSomadex::cAnatomicalObjectProxy),
                 zebSomadex::cAnatomicalObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectProxy, ANATOMICAL_OBJECT_PROPERTY, "anatomical object",
                    zebSomadex::cAnatomicalObject, nullptr, nullptr)
