/*
 * Maps the ids of disabled structures to the group they belong to and answers which identifiers
 * act together. The three setters may come in any order: each stores its reference and then calls
 * applyGroups, which does nothing until all are present. setGroupContainer fills the map before
 * that call, because the withdrawal of ungrouped structures looks groups up in it. Lookups by
 * structure go through groupKeyOf, so a proxy is found under the id of the structure it stands
 * for.
 */
#include "Somadex/States/cAnatomicalStructureGroupController.h"

#include "Core/Collections/cArrayList.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace zebSomadex {

namespace {

using tObject = cAnatomicalStructureIdentifiableObject;

// The id a structure is grouped under; -1 when it has none the group map can hold.
int groupKeyOf(const cAnatomicalStructure* structure)
{
    const zebCore::cNumber<int>* id = structure != nullptr ? structure->getId() : nullptr;
    // Both bounds are inclusive: 0 and MAXIMUM_STRUCTURE_ID are usable keys.
    if (id == nullptr || id->get() < 0 || id->get() > cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID)
        return -1;
    return id->get();
}

} // namespace

cAnatomicalStructureGroupController::cAnatomicalStructureGroupController()
    : mGroups(new zebCore::cIndexedMap<cAnatomicalObject*>(100))
{
}

cAnatomicalStructureGroupController::~cAnatomicalStructureGroupController() = default;

bool cAnatomicalStructureGroupController::setAnatomicalStructureStateModel(cAnatomicalStructureStateModel* model)
{
    mStateModel = model;
    applyGroups();
    return true;
}

bool cAnatomicalStructureGroupController::setAnatomicalStructureIdentifiableObjectDatabase(
    cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    mObjectDatabase = database;
    applyGroups();
    return true;
}

bool cAnatomicalStructureGroupController::setGroupContainer(cAnatomicalObjectContainer* container)
{
    mGroupContainer = container;
    mGroups->clear();
    if (container != nullptr)
        if (const cAnatomicalObjectContainer::tObjects* groups = container->getAnatomicalObjects())
            for (int i = 0; i < groups->size(); ++i)
                addGroupMembers(groups->get(i), groups->get(i));
    applyGroups();
    return true;
}

// Walks the whole subtree, below enabled structures as well, and files each disabled structure
// under the top-level object it started from. The first call passes the group as the object too,
// so a group that is itself a disabled structure is its own member.
void cAnatomicalStructureGroupController::addGroupMembers(cAnatomicalObject* group, cAnatomicalObject* object)
{
    if (object == nullptr)
        return;
    // Structures without an id the map can hold (a proxy standing for nothing) are left out.
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    if (structure != nullptr && !structure->isEnabled() && groupKeyOf(structure) >= 0)
        mGroups->put(groupKeyOf(structure), group);
    if (const cAnatomicalObjectContainer::tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            addGroupMembers(group, children->get(i));
}

cAnatomicalObject* cAnatomicalStructureGroupController::getGroup(const cAnatomicalStructure* structure) const
{
    // A structure without a usable id is looked up under -1, a key addGroupMembers never fills.
    return structure != nullptr ? getGroup(groupKeyOf(structure)) : nullptr;
}

cAnatomicalObject* cAnatomicalStructureGroupController::getGroup(const int& structureId) const
{
    return mGroups->get(structureId);
}

zebCore::cString cAnatomicalStructureGroupController::getGroupName(const cAnatomicalStructure* structure) const
{
    const cAnatomicalObject* group = getGroup(structure);
    return group != nullptr ? group->getName() : zebCore::cString();
}

zebCore::cSimpleArrayList<int>* cAnatomicalStructureGroupController::getGroupIdentifiableObjectIds(const int& id) const
{
    auto* ids = new zebCore::cSimpleArrayList<int>(0);
    const tObject* picked = mObjectDatabase ? mObjectDatabase->getIdentifiableObject(id) : nullptr;
    const zebCore::cNumber<int>* structureId = picked != nullptr ? picked->getAnatomicalStructureId() : nullptr;
    // Suppose identifier 12 belongs to structure 40, whose group holds the disabled structures 40
    // and 41 and the enabled 42: the answer lists the identifiers of 40 and 41 only. The object
    // database needs no further check, since a group is found here only through an object it
    // returned.
    if (cAnatomicalObject* group = structureId != nullptr ? getGroup(structureId->get()) : nullptr) {
        std::vector<tObject*> members;
        mObjectDatabase->getIdentifiableObjects(group, tObject::ALL_SIDES, members, false, true, false, nullptr);
        for (const tObject* member : members) {
            const cAnatomicalStructure* structure = member->getAnatomicalStructure();
            if (structure != nullptr && !structure->isEnabled())
                ids->add(member->getId()->get());
        }
    }
    // Covers an unknown identifier, an unset database and a structure in no group alike.
    if (ids->size() == 0)
        ids->add(id);
    return ids;
}

void cAnatomicalStructureGroupController::applyGroups()
{
    if (!mStateModel || !mObjectDatabase || !mGroupContainer)
        return;
    if (const cAnatomicalStructureDatabase* structures = mObjectDatabase->getAnatomicalStructureDatabase())
        if (const cAnatomicalObjectContainer::tObjects* top = structures->getAnatomicalObjects())
            for (int i = 0; i < top->size(); ++i)
                disableUngroupedStructures(top->get(i));
    // Setting the held model again looks idle but makes the state model rebuild its codes, now
    // that identifiers have been withdrawn.
    mStateModel->setIdentifiableObjectStateModel(mStateModel->getIdentifiableObjectStateModel());
}

// Works from the leaves up and answers whether this subtree must stay. With a disabled, ungrouped
// parent over one enabled and one disabled, ungrouped child, only the second child is withdrawn:
// the first answers true, which keeps the parent.
bool cAnatomicalStructureGroupController::disableUngroupedStructures(cAnatomicalObject* object)
{
    if (object == nullptr)
        return false;
    // The recursive call stands left of the || in the loop so that siblings after a kept child are
    // still visited.
    bool kept = false;
    if (const cAnatomicalObjectContainer::tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            kept = disableUngroupedStructures(children->get(i)) || kept;
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    if (structure == nullptr)
        return kept;
    if (structure->isEnabled() || kept || getGroup(structure) != nullptr)
        return true;
    mStateModel->registerStructureObjects(object, false, tObject::ALL_SIDES, false);
    return false;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureGroupController,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureGroupController), zebCore::cObject)
