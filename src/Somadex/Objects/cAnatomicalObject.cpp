/*
 * Supplies the term id, the parent link and the text shown for a node of the anatomy tree. The
 * text comes from toString(), which passes the shared boolean's value to getDisplayName(), and
 * that asks the virtual name getters. Both getters return empty text here, so a class that
 * overrides them changes the display without touching the selection logic.
 */
#include "Somadex/Objects/cAnatomicalObject.h"

namespace zebSomadex {

cAnatomicalObject::cAnatomicalObject(zebCore::cNumber<int>* termId)
    : mAnatomicalTermId(termId)
    , mUseExtendedName(new zebCore::cBoolean(true))
{
}

cAnatomicalObject::~cAnatomicalObject() = default;

zebCore::cStringBase cAnatomicalObject::toString() const
{
    return getDisplayName(mUseExtendedName && mUseExtendedName->get());
}

bool cAnatomicalObject::setAnatomicalTermId(zebCore::cNumber<int>* termId)
{
    return setObjectProperty(this, ANATOMICAL_TERM_ID_PROPERTY, mAnatomicalTermId, termId);
}

bool cAnatomicalObject::setParentContainer(cAnatomicalObjectContainer* container)
{
    // The link is weak because the parent's list already holds the child; a strong link back would
    // keep both alive for good.
    mParentContainer = container;
    return true;
}

zebCore::cString cAnatomicalObject::getName() const
{
    return zebCore::cString();
}

zebCore::cString cAnatomicalObject::getExtendedName() const
{
    return zebCore::cString();
}

bool cAnatomicalObject::setUseExtendedName(zebCore::cBoolean* useExtendedName)
{
    if (useExtendedName == nullptr)
        return false;
    // The boolean is shared, so a later change of its value alters the text of each object holding
    // it, without an event from here.
    mUseExtendedName = useExtendedName;
    return true;
}

zebCore::cString cAnatomicalObject::getDisplayName(const bool& useExtendedName) const
{
    // With an empty extended name and the name "Liver", both settings of the switch give "Liver".
    if (useExtendedName) {
        zebCore::cString extended = getExtendedName();
        if (!extended.isEmpty())
            return extended;
    }
    zebCore::cString name = getName();
    if (!name.isEmpty())
        return name;
    // The qualified call is needed: this class's own toString() calls getDisplayName() and would
    // recurse without end.
    return zebCore::cString(cObject::toString());
}

zebCore::cObject* cAnatomicalObject::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_TERM_ID_PROPERTY)
        return getAnatomicalTermId();
    return cAnatomicalObjectContainer::getPropertyValue(property);
}

bool cAnatomicalObject::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_TERM_ID_PROPERTY)
        return setAnatomicalTermId(dynamic_cast<zebCore::cNumber<int>*>(value));
    return cAnatomicalObjectContainer::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObject, ZEB_FACTORY(zebSomadex::cAnatomicalObject),
                 zebSomadex::cAnatomicalObjectContainer)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObject, ANATOMICAL_TERM_ID_PROPERTY, "anatomical term id",
                    zebCore::cNumber<int>, nullptr, nullptr)
