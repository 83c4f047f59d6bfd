#pragma once

#include "Core/Collections/cIndexedMap.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebSomadex {

class cAnatomicalObject;
class cAnatomicalObjectContainer;
class cAnatomicalStructure;
class cAnatomicalStructureIdentifiableObjectDatabase;
class cAnatomicalStructureStateModel;

// Lets disabled structures take part in groups: each top-level object of the group container
// is a group, and every disabled structure in its subtree belongs to it. Picking, naming and
// changing a grouped structure acts on its whole group. Disabled structures in no group, with
// nothing enabled or grouped below them, are withdrawn from the identifiable-object state
// model once all three references are set.
class cAnatomicalStructureGroupController : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureGroupController)

    cAnatomicalStructureGroupController();
    cAnatomicalStructureGroupController(const cAnatomicalStructureGroupController&) = delete;
    cAnatomicalStructureGroupController& operator=(const cAnatomicalStructureGroupController&) = delete;
    ~cAnatomicalStructureGroupController() override;

    cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const { return mStateModel.get(); }
    bool setAnatomicalStructureStateModel(cAnatomicalStructureStateModel* model);
    cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mObjectDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(cAnatomicalStructureIdentifiableObjectDatabase* database);
    cAnatomicalObjectContainer* getGroupContainer() const { return mGroupContainer.get(); }
    // Builds the groups again from the container, also for the same container.
    bool setGroupContainer(cAnatomicalObjectContainer* container);

    cAnatomicalObject* getGroup(const cAnatomicalStructure* structure) const;
    cAnatomicalObject* getGroup(const int& structureId) const;
    // The name of the structure's group; the empty text without one.
    zebCore::cString getGroupName(const cAnatomicalStructure* structure) const;
    // The identifiers to act on for a picked one: those of the disabled structures of its
    // group on every side, in the database's order, or the picked identifier alone. Never
    // empty; a new list.
    zebCore::cSimpleArrayList<int>* getGroupIdentifiableObjectIds(const int& id) const;

private:
    void addGroupMembers(cAnatomicalObject* group, cAnatomicalObject* object);
    void applyGroups();
    bool disableUngroupedStructures(cAnatomicalObject* object);

    zebTypes::tPointer<cAnatomicalStructureStateModel> mStateModel;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> mObjectDatabase;
    zebTypes::tPointer<cAnatomicalObjectContainer> mGroupContainer;
    zebTypes::tPointer<zebCore::cIndexedMap<cAnatomicalObject*>> mGroups;
};

} // namespace zebSomadex
