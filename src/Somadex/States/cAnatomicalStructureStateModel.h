#pragma once

#include <array>
#include <vector>

#include "Core/Collections/cList.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace zebSomadex {

class cAnatomicalObject;
class cAnatomicalStructure;
class cAnatomicalStructureDatabase;
class cAnatomicalStructureGroupController;
class cAnatomicalStructureIdentifiableObjectDatabase;

// The states of the identifiable-object state model lifted to structures: for every
// structure and each side (left, right, unilateral) 0 nothing, 1 hidden, 2 shown or 4
// highlighted, taken from the structure's own identifiable object on that side or, when it
// has none, derived from its children. It follows the identifiable-object state model
// through its events and fires none of its own; structure-level commands (show, hide,
// highlight a structure and everything below it) become identifier lists for that model.
class cAnatomicalStructureStateModel : public virtual zebCore::cObject,
                                       public cIdentifiableObjectStateModelEventListener<int>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureStateModel)

    using tStateModel = cIdentifiableObjectStateModel<int>;
    using tEvent = cIdentifiableObjectStateModelEvent<int>;
    using tObjects = zebCore::cList<cAnatomicalObject*>;
    using tStates = zebCore::cSimpleArrayList<signed char>;

    cAnatomicalStructureStateModel();
    cAnatomicalStructureStateModel(const cAnatomicalStructureStateModel&) = delete;
    cAnatomicalStructureStateModel& operator=(const cAnatomicalStructureStateModel&) = delete;
    ~cAnatomicalStructureStateModel() override;

    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    // Also for the model already held: listens to it afresh and rebuilds every state (a full
    // re-synchronisation).
    bool setIdentifiableObjectStateModel(tStateModel* model);
    cAnatomicalStructureDatabase* getAnatomicalStructureDatabase() const { return mStructureDatabase.get(); }
    bool setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database);
    cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mObjectDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(cAnatomicalStructureIdentifiableObjectDatabase* database);
    cAnatomicalStructureGroupController* getAnatomicalStructureGroupController() const
    {
        return mGroupController.get();
    }
    // Optional; no rebuild.
    bool setAnatomicalStructureGroupController(cAnatomicalStructureGroupController* controller);

    // LEFT_SIDE and BOTH_SIDES read the left states; 0 for other sides and unknown ids.
    signed char getStructureState(const int& structureId, const int& side) const;
    bool hasAnyState(const int& structureId, const int& sideMask) const;
    // Something of the structure or below it is shown on a side of the mask.
    bool isAnyVisible(const int& structureId, const int& sideMask) const;
    // The structure is shown on every side of the mask where it has something.
    bool isAllVisible(const int& structureId, const int& sideMask) const;
    // Judged by the structures passing the enabled filter (every structure without one),
    // looking through the others to their children.
    bool isObjectVisible(const cAnatomicalObject* object, const int& sideMask, const bool* enabledFilter) const;

    // Shows or hides the identifiable objects of the structures and everything below them,
    // of enabled structures only or (disabledOnly) of disabled ones only.
    void setStructuresAdded(const tObjects* structures, const bool& added, const int& sideMask,
                            const bool& allSidesForUnilateral, const bool& disabledOnly);
    void setStructuresSelected(const tObjects* structures, const bool& selected, const int& sideMask,
                               const bool& exclusive, const bool& allSidesForUnilateral, const bool& disabledOnly);
    // Registers or unregisters the identifiers of the object's subtree without events; this
    // model sees the change at its next rebuild.
    void registerStructureObjects(const cAnatomicalObject* object, const bool& registered, const int& sideMask,
                                  const bool& allSidesForUnilateral);

    // The brackets of the identifiable-object state model.
    void beginStateChange();
    void endStateChange();

    // Applies saved per-structure codes (8 added to an inherited code) as one bracketed
    // change of the identifiable-object state model, then rebuilds every state from it. False
    // without an identifiable-object state model or database.
    bool applyStateLists(const tStates* left, const tStates* right, const tStates* unilateral);
    // Each given list is cleared and receives this model's states of its side.
    void copyStateLists(tStates* left, tStates* right, tStates* unilateral) const;

    // Moves a listener from the identifiable-object state model of one structure state model
    // to that of another (either may be null): the colour models follow a structure state
    // model this way.
    static void moveListener(const cAnatomicalStructureStateModel* from, const cAnatomicalStructureStateModel* to,
                             cIdentifiableObjectStateModelEventListener<int>* listener);

    // A model on the same databases and group controller, following a clone of the
    // identifiable-object state model, with copies of the states.
    cAnatomicalStructureStateModel* clone() const;

    // cIdentifiableObjectStateModelEventListener
    void objectsSelected(tEvent* event) override;
    void objectsDeselected(tEvent* event) override;
    void objectsAdded(tEvent* event) override;
    void objectsRemoved(tEvent* event) override;
    void stateChangeBegin(tEvent* event) override;
    void stateChangeEnd(tEvent* event) override;

private:
    enum eSide { LEFT, RIGHT, UNILATERAL };
    using tCodes = std::array<signed char, 3>;

    std::vector<signed char>* listOf(const int& side);
    const std::vector<signed char>* listOf(const int& side) const;
    static signed char read(const std::vector<signed char>& list, const int& id);

    void rebuildStructureStates();
    tCodes computeStructureStates(cAnatomicalStructure* structure);
    void setStructureState(const int& structureId, const int& side, const signed char& state);
    void propagateToParent(cAnatomicalStructure* parent, int side);
    void follow(tEvent* event, signed char state);
    bool hasOwnObject(const int& structureId, const int& side) const;

    int getLowestState(const int& structureId, const int& sideMask, const bool& skipAbsent) const;
    int getHighestState(const int& structureId, const int& sideMask, const bool& skipAbsent) const;
    int getHighestSubtreeState(const int& structureId, int side) const;
    int getLowestObjectState(const cAnatomicalObject* object, const int& sideMask, const bool* enabledFilter,
                             const bool& skipAbsent) const;
    int getGroupState(const cAnatomicalObject* object) const;

    // The identifiers of the identifiable objects of the structures' subtrees.
    zebCore::cSimpleArrayList<int>* collectIds(const tObjects* structures, const int& sideMask,
                                               const bool& allSidesForUnilateral, const bool* disabledOnly) const;
    void normaliseGroups();
    void applyLists(const tStates* lists[3]);

    zebTypes::tPointer<tStateModel> mStateModel;
    zebTypes::tPointer<cAnatomicalStructureDatabase> mStructureDatabase;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> mObjectDatabase;
    zebTypes::tPointer<cAnatomicalStructureGroupController> mGroupController;
    // By structure id; entries beyond the end read 0.
    std::vector<signed char> mLeftStates;
    std::vector<signed char> mRightStates;
    std::vector<signed char> mUnilateralStates;
};

} // namespace zebSomadex
