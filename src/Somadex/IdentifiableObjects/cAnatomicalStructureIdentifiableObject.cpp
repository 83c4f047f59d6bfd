/*
 * Holds one label of a labelling as boxed numbers plus a side, and turns it into display text. The
 * ids come from the constructor or the setters; the structure pointer stays null until it is
 * resolved, which the database does when it indexes the object. The three pointer members are set
 * through cEventProducer, while the side is a plain int assigned directly. The generic property
 * setter routes to the same setters by comparing property pointers.
 */
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"

#include "Core/Events/cEventProducer.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace zebSomadex {

using zebCore::cEventProducer;

cAnatomicalStructureIdentifiableObject::cAnatomicalStructureIdentifiableObject() = default;

// Boxes both numbers, so that null can stand for an unset id elsewhere; the structure stays null
// and the side unilateral until set.
cAnatomicalStructureIdentifiableObject::cAnatomicalStructureIdentifiableObject(const int& id, const int& structureId)
    : mId(new zebCore::cNumber<int>(id))
    , mAnatomicalStructureId(new zebCore::cNumber<int>(structureId))
{
}

cAnatomicalStructureIdentifiableObject::~cAnatomicalStructureIdentifiableObject() = default;

zebCore::cStringBase cAnatomicalStructureIdentifiableObject::toString() const
{
    if (mAnatomicalStructure) {
        zebCore::cString text = mAnatomicalStructure->getExtendedName();
        // Falls back to the plain name when the extended one is empty. With the name "Kidney" and
        // side 1 the result is then "Kidney - Left"; sides 3 and 4 get no suffix.
        if (text.isEmpty())
            text = mAnatomicalStructure->getName();
        if (!text.isEmpty()) {
            if (mSide == LEFT_SIDE)
                text.append(" - Left");
            else if (mSide == RIGHT_SIDE)
                text.append(" - Right");
            return text;
        }
    }
    // Reached without a structure or when both its names are empty, so an unresolved object still
    // shows which structure it refers to.
    if (mAnatomicalStructureId)
        return mAnatomicalStructureId->toString();
    return cObject::toString();
}

// The database files an object under the id, structure id and side it has when indexed, and it
// listens to its list, not to the object. Set all three before the object enters the list.
bool cAnatomicalStructureIdentifiableObject::setId(zebCore::cNumber<int>* id)
{
    return cEventProducer::setObjectProperty(this, ID_PROPERTY, mId, id);
}

bool cAnatomicalStructureIdentifiableObject::setAnatomicalStructureId(zebCore::cNumber<int>* id)
{
    return cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_ID_PROPERTY, mAnatomicalStructureId, id);
}

bool cAnatomicalStructureIdentifiableObject::setAnatomicalStructure(cAnatomicalStructure* structure)
{
    return cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_PROPERTY, mAnatomicalStructure, structure);
}

bool cAnatomicalStructureIdentifiableObject::setSide(const int& side)
{
    // A range check is enough because the four sides are the consecutive values 1 to 4; 0 and the
    // lookup mask 7 are refused.
    if (side < LEFT_SIDE || side > UNILATERAL_SIDE)
        return false;
    mSide = side;
    return true;
}

bool cAnatomicalStructureIdentifiableObject::parseSide(const zebCore::cString* text)
{
    if (text == nullptr)
        mSide = UNILATERAL_SIDE;
    else if (text->equalsIgnoreCase(zebCore::cString("left")))
        mSide = LEFT_SIDE;
    else if (text->equalsIgnoreCase(zebCore::cString("right")))
        mSide = RIGHT_SIDE;
    else if (text->equalsIgnoreCase(zebCore::cString("both")))
        mSide = BOTH_SIDES;
    else
        mSide = UNILATERAL_SIDE;
    return true;
}

zebCore::cObject* cAnatomicalStructureIdentifiableObject::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ID_PROPERTY)
        return mId.get();
    if (property == ANATOMICAL_STRUCTURE_ID_PROPERTY)
        return mAnatomicalStructureId.get();
    if (property == ANATOMICAL_STRUCTURE_PROPERTY)
        return mAnatomicalStructure.get();
    return cObject::getPropertyValue(property);
}

bool cAnatomicalStructureIdentifiableObject::setPropertyValue(const zebCore::cProperty* property,
                                                              zebCore::cObject* value)
{
    // A value of another type becomes null in the cast and reaches the setter just as a null value
    // would.
    if (property == ID_PROPERTY)
        return setId(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == ANATOMICAL_STRUCTURE_ID_PROPERTY)
        return setAnatomicalStructureId(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == ANATOMICAL_STRUCTURE_PROPERTY)
        return setAnatomicalStructure(dynamic_cast<cAnatomicalStructure*>(value));
    if (property == SIDE_PROPERTY)
        return parseSide(dynamic_cast<zebCore::cString*>(value));
    return cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureIdentifiableObject,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureIdentifiableObject), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObject, ID_PROPERTY, "id", zebCore::cNumber<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObject, ANATOMICAL_STRUCTURE_ID_PROPERTY,
                    "anatomical structure id", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObject, ANATOMICAL_STRUCTURE_PROPERTY,
                    "anatomical structure", zebSomadex::cAnatomicalStructure, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObject, SIDE_PROPERTY, "side", int, nullptr, nullptr)
