/*
 * Presents a target structure and the proxy's own children as one child list. The concatenated
 * list is installed once at construction; later calls only swap its member lists, the target's
 * children in front and the proxy's own behind. Id, laterality, parent and flags come from the
 * target, so a proxy without one answers null or false. Setting the structure id and setting the
 * target are separate steps, and neither triggers the other here.
 */
#include "Somadex/Objects/cAnatomicalStructureProxy.h"

#include "Core/Collections/cCollectionEventType.h"

namespace zebSomadex {

cAnatomicalStructureProxy::cAnatomicalStructureProxy()
    : mChildren(new zebUtilities::cConcatenatedList<cAnatomicalObject*>())
{
    // The qualified call installs the concatenated list in the container base. The override of
    // this class would instead add that list as a member of itself.
    cAnatomicalObjectContainer::setAnatomicalObjects(mChildren.get());
}

cAnatomicalStructureProxy::~cAnatomicalStructureProxy() = default;

bool cAnatomicalStructureProxy::setAnatomicalStructureId(zebCore::cNumber<int>* id)
{
    return setObjectProperty(this, ANATOMICAL_STRUCTURE_ID_PROPERTY, mAnatomicalStructureId, id);
}

void cAnatomicalStructureProxy::setAnatomicalStructure(cAnatomicalStructure* structure)
{
    // Holds the previous target until the event has gone out, since the assignment below may drop
    // the last other reference to it.
    zebTypes::tPointer<cAnatomicalStructure> old(mAnatomicalStructure);
    if (structure != old.get()) {
        mAnatomicalStructure = structure;
        firePropertyChange(ANATOMICAL_STRUCTURE_PROPERTY, old.get(), structure);
    }
    // The property event above is sent before the child lists are swapped, so a listener that
    // reads the children at that moment does not see the new target's yet.
    auto* members = mChildren->getLists();
    if (mHasStructureMember) {
        mHasStructureMember = false;
        members->removeAt(0);
    }
    setAnatomicalObject(structure);
    // mAnatomicalStructure is already the new target when its list goes in, which listChanged
    // relies on to hand out the right parent. A target without a list leaves the flag false, so
    // the next call removes nothing from position 0.
    if (structure != nullptr)
        if (tObjects* children = structure->getAnatomicalObjects()) {
            mHasStructureMember = true;
            members->insert(0, children);
        }
}

bool cAnatomicalStructureProxy::setAnatomicalObjects(tObjects* objects)
{
    // Null is accepted but changes nothing; the present own children stay.
    if (objects == nullptr)
        return true;
    auto* members = mChildren->getLists();
    if (members->size() >= 2)
        members->removeAt(1);
    members->add(objects);
    return true;
}

zebCore::cNumber<int>* cAnatomicalStructureProxy::getId() const
{
    return mAnatomicalStructure ? mAnatomicalStructure->getId() : nullptr;
}

bool cAnatomicalStructureProxy::setId(zebCore::cNumber<int>* id)
{
    return mAnatomicalStructure && mAnatomicalStructure->setId(id);
}

zebCore::cString* cAnatomicalStructureProxy::getLaterality() const
{
    return mAnatomicalStructure ? mAnatomicalStructure->getLaterality() : nullptr;
}

bool cAnatomicalStructureProxy::setLaterality(zebCore::cString* laterality)
{
    return mAnatomicalStructure && mAnatomicalStructure->setLaterality(laterality);
}

// The target's parent in its own hierarchy, not the place where this proxy hangs.
cAnatomicalStructure* cAnatomicalStructureProxy::getParentAnatomicalStructure() const
{
    return mAnatomicalStructure ? mAnatomicalStructure->getParentAnatomicalStructure() : nullptr;
}

bool cAnatomicalStructureProxy::setParentAnatomicalStructure(cAnatomicalStructure* parent)
{
    return mAnatomicalStructure && mAnatomicalStructure->setParentAnatomicalStructure(parent);
}

cAnatomicalStructure::tStructures* cAnatomicalStructureProxy::getAnatomicalStructures()
{
    return mAnatomicalStructure ? mAnatomicalStructure->getAnatomicalStructures() : nullptr;
}

bool cAnatomicalStructureProxy::isEnabled() const
{
    return mAnatomicalStructure && mAnatomicalStructure->isEnabled();
}

bool cAnatomicalStructureProxy::isUnilateral() const
{
    return mAnatomicalStructure && mAnatomicalStructure->isUnilateral();
}

// Not the negation of isUnilateral here: without a target both are false.
bool cAnatomicalStructureProxy::isBilateral() const
{
    return mAnatomicalStructure && mAnatomicalStructure->isBilateral();
}

// Event positions count in the concatenated list with both ends included, so 2 to 4 means three
// children. Children that are not structures are passed over, and the base handling runs for every
// event, removals too.
void cAnatomicalStructureProxy::listChanged(tListEvent* event)
{
    if (mAnatomicalStructure &&
        isOfType(event, zebCore::cCollectionEventType::ADD.get(), zebCore::cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (auto* child = kindOf<cAnatomicalStructure>(mChildren->get(i)))
                child->setParentAnatomicalStructure(mAnatomicalStructure.get());
    cAnatomicalObject::listChanged(event);
}

zebCore::cObject* cAnatomicalStructureProxy::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_STRUCTURE_ID_PROPERTY)
        return mAnatomicalStructureId.get();
    if (property == ANATOMICAL_STRUCTURE_PROPERTY)
        return mAnatomicalStructure.get();
    return cAnatomicalObjectProxy::getPropertyValue(property);
}

bool cAnatomicalStructureProxy::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_STRUCTURE_ID_PROPERTY)
        return setAnatomicalStructureId(dynamic_cast<zebCore::cNumber<int>*>(value));
    // A value of another type casts to null, which clears the target. The setter has no result to
    // pass on, hence the fixed false.
    if (property == ANATOMICAL_STRUCTURE_PROPERTY) {
        setAnatomicalStructure(dynamic_cast<cAnatomicalStructure*>(value));
        return false;
    }
    return cAnatomicalObjectProxy::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureProxy, ZEB_FACTORY(zebSomadex::cAnatomicalStructureProxy),
                 zebSomadex::cAnatomicalObjectProxy, zebSomadex::cAnatomicalStructure)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureProxy, ANATOMICAL_STRUCTURE_ID_PROPERTY, "anatomical structure id",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureProxy, ANATOMICAL_STRUCTURE_PROPERTY, "anatomical structure",
                    zebSomadex::cAnatomicalStructure, nullptr, nullptr)
ZEB_REGISTER_TEMPLATE_CLASS(zebUtilities::cConcatenatedList<zebSomadex::cAnatomicalObject*>)
