/*
 * Keeps a code per structure id for the left, right and unilateral side, derived from the states
 * of identifiable objects. Code 0 means nothing is known, 1 hidden, above 1 shown and above 3
 * highlighted. A rebuild computes the codes bottom up; afterwards the listener callbacks update
 * single structures and climb to their parents. Commands run the other way: they collect
 * identifiers from structures and hand them to the identifiable-object state model, whose events
 * bring the codes up to date. The codes stay empty until the state model and both databases are
 * set.
 */
#include "Somadex/States/cAnatomicalStructureStateModel.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "Core/Collections/cArrayList.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"

namespace zebSomadex {

namespace {

using tObject = cAnatomicalStructureIdentifiableObject;
// The side values double as mask bits: queries test them with &, so an argument named as a mask
// may combine several.
constexpr int L = tObject::LEFT_SIDE;
constexpr int R = tObject::RIGHT_SIDE;
constexpr int BOTH = tObject::BOTH_SIDES;
constexpr int U = tObject::UNILATERAL_SIDE;
constexpr int ALL = tObject::ALL_SIDES;
// Lies below every code and lives only inside computeStructureStates, which turns it into 0 before
// storing.
constexpr signed char UNDECIDED = -1;

int idOf(const cAnatomicalStructure* structure)
{
    // -1 stands for no id; reads answer 0 for it and writes ignore it.
    const zebCore::cNumber<int>* id = structure != nullptr ? structure->getId() : nullptr;
    return id != nullptr ? id->get() : -1;
}

// A list of one object.
zebCore::cArrayList<cAnatomicalObject*>* oneObjectList(cAnatomicalObject* object)
{
    auto* list = new zebCore::cArrayList<cAnatomicalObject*>(1);
    list->add(object);
    return list;
}

} // namespace

cAnatomicalStructureStateModel::cAnatomicalStructureStateModel() = default;

cAnatomicalStructureStateModel::~cAnatomicalStructureStateModel()
{
    // The state model may outlive this listener and must not call it afterwards.
    if (mStateModel)
        mStateModel->removeIdentifiableObjectStateModelEventListener(this);
}

bool cAnatomicalStructureStateModel::setIdentifiableObjectStateModel(tStateModel* model)
{
    // Keeps the present model alive while it is replaced, also when the same one is passed in
    // again, as the group controller does. Listening is dropped before it is taken up, so setting
    // the same model leaves one registration.
    zebTypes::tPointer<tStateModel> old(mStateModel);
    mStateModel = model;
    if (old)
        old->removeIdentifiableObjectStateModelEventListener(this);
    if (mStateModel)
        mStateModel->addIdentifiableObjectStateModelEventListener(this);
    rebuildStructureStates();
    return true;
}

bool cAnatomicalStructureStateModel::setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database)
{
    mStructureDatabase = database;
    rebuildStructureStates();
    return true;
}

bool cAnatomicalStructureStateModel::setAnatomicalStructureIdentifiableObjectDatabase(
    cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    mObjectDatabase = database;
    rebuildStructureStates();
    return true;
}

bool cAnatomicalStructureStateModel::setAnatomicalStructureGroupController(
    cAnatomicalStructureGroupController* controller)
{
    // No rebuild is needed, as the codes do not depend on groups; the controller matters to
    // applyStateLists.
    mGroupController = controller;
    return true;
}

// ------------------------------------------------------------------------------ state lists

std::vector<signed char>* cAnatomicalStructureStateModel::listOf(const int& side)
{
    return const_cast<std::vector<signed char>*>(static_cast<const cAnatomicalStructureStateModel*>(this)->listOf(side));
}

const std::vector<signed char>* cAnatomicalStructureStateModel::listOf(const int& side) const
{
    // Both sides together are read from the left list; writing them is handled apart in
    // setStructureState. A combined mask such as all sides has no list of its own.
    switch (side) {
    case L:
    case BOTH:
        return &mLeftStates;
    case R:
        return &mRightStates;
    case U:
        return &mUnilateralStates;
    default:
        return nullptr;
    }
}

signed char cAnatomicalStructureStateModel::read(const std::vector<signed char>& list, const int& id)
{
    // The lists grow only as far as the highest id written, so an id past the end is an ordinary
    // case: in a list of 10, id 12 reads 0.
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)] : 0;
}

signed char cAnatomicalStructureStateModel::getStructureState(const int& structureId, const int& side) const
{
    const std::vector<signed char>* list = listOf(side);
    return list != nullptr ? read(*list, structureId) : 0;
}

void cAnatomicalStructureStateModel::setStructureState(const int& structureId, const int& side,
                                                       const signed char& state)
{
    // Ids beyond those a structure database indexes name no structure: they get no entry.
    if (structureId < 0 || structureId > cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID)
        return;
    const auto at = static_cast<std::size_t>(structureId);
    auto write = [&](std::vector<signed char>& list) {
        // New places in between read as unknown: writing id 7 to a list of 3 makes it 8 long, with
        // 0 at 3 to 6.
        if (at >= list.size())
            list.resize(at + 1, 0);
        list[at] = state;
    };
    if (side == BOTH) {
        write(mLeftStates);
        write(mRightStates);
    } else if (std::vector<signed char>* list = listOf(side)) {
        write(*list);
    }
}

bool cAnatomicalStructureStateModel::hasOwnObject(const int& structureId, const int& side) const
{
    // An object without an identifier has no state to follow, so it does not count. The caller has
    // to check the object database first.
    const tObject* own = mObjectDatabase->getStructureIdentifiableObject(structureId, side);
    return own != nullptr && own->getId() != nullptr;
}

// ------------------------------------------------------------------------------ rebuilding

void cAnatomicalStructureStateModel::rebuildStructureStates()
{
    // Cleared before the check, so that losing a reference leaves no outdated codes; lookups then
    // read 0.
    mLeftStates.clear();
    mRightStates.clear();
    mUnilateralStates.clear();
    if (!mStateModel || !mStructureDatabase || !mObjectDatabase)
        return;
    const tObjects* top = mStructureDatabase->getAnatomicalObjects();
    if (top == nullptr)
        return;
    for (int i = 0; i < top->size(); ++i)
        if (cAnatomicalStructure* structure = kindOf<cAnatomicalStructure>(top->get(i)))
            computeStructureStates(structure);
}

// Stores and answers the structure's left, right and unilateral codes: its own object's
// code on a side where it has one, else the smallest code above 0 among its children (for
// the unilateral side, each child's largest code).
cAnatomicalStructureStateModel::tCodes cAnatomicalStructureStateModel::computeStructureStates(
    cAnatomicalStructure* structure)
{
    tCodes codes = {UNDECIDED, UNDECIDED, UNDECIDED};
    const int id = idOf(structure);
    auto own = [&](int side) -> signed char {
        const tObject* object = mObjectDatabase->getStructureIdentifiableObject(id, side);
        if (object == nullptr || object->getId() == nullptr)
            return UNDECIDED;
        return mStateModel->getState(object->getId()->get());
    };
    // The sides that do not apply are settled as 0 here, which keeps the children's codes from
    // filling them in later.
    if (structure->isBilateral()) {
        codes[LEFT] = own(L);
        codes[RIGHT] = own(R);
        codes[UNILATERAL] = 0;
    } else {
        codes[UNILATERAL] = own(U);
        codes[LEFT] = 0;
        codes[RIGHT] = 0;
    }
    // The descent happens even when the structure has codes of its own, since each child's codes
    // must be stored too.
    cAnatomicalStructure::tStructures* children = structure->getAnatomicalStructures();
    if (children != nullptr && children->size() > 0) {
        tCodes lowest = {0, 0, 0};
        for (int i = 0; i < children->size(); ++i) {
            cAnatomicalStructure* child = children->get(i);
            if (child == nullptr)
                continue;
            const tCodes c = computeStructureStates(child);
            // A unilateral parent sees each child through its highest code. With child A at left
            // 2, right 4 and child B at left 1 only, the values are 4 and 1, and a parent without
            // its own object gets the unilateral code 1.
            const signed char values[3] = {c[LEFT], c[RIGHT], std::max({c[LEFT], c[RIGHT], c[UNILATERAL]})};
            // Zeros never compete: a child without a known code must not pull the parent down to
            // unknown.
            for (int side = 0; side < 3; ++side)
                if (values[side] > 0 && (lowest[side] == 0 || values[side] < lowest[side]))
                    lowest[side] = values[side];
        }
        for (int side = 0; side < 3; ++side)
            if (codes[side] == UNDECIDED)
                codes[side] = lowest[side];
    }
    // A leaf that lacks an object on a side ends as unknown there.
    for (signed char& code : codes)
        if (code == UNDECIDED)
            code = 0;
    setStructureState(id, L, codes[LEFT]);
    setStructureState(id, R, codes[RIGHT]);
    setStructureState(id, U, codes[UNILATERAL]);
    return codes;
}

// ------------------------------------------------------------------------------ listening

void cAnatomicalStructureStateModel::objectsSelected(tEvent* event)
{
    follow(event, tStateModel::SELECTED);
}

void cAnatomicalStructureStateModel::objectsDeselected(tEvent* event)
{
    // Deselecting leaves the object shown, so the code falls back to added, not to removed.
    follow(event, tStateModel::ADDED);
}

void cAnatomicalStructureStateModel::objectsAdded(tEvent* event)
{
    follow(event, tStateModel::ADDED);
}

void cAnatomicalStructureStateModel::objectsRemoved(tEvent* event)
{
    follow(event, tStateModel::REMOVED);
}

void cAnatomicalStructureStateModel::stateChangeBegin(tEvent*)
{
}

void cAnatomicalStructureStateModel::stateChangeEnd(tEvent*)
{
}

void cAnatomicalStructureStateModel::follow(tEvent* event, signed char state)
{
    if (event == nullptr || !mStateModel || !mStructureDatabase || !mObjectDatabase)
        return;
    // Every structure takes its new code first; then each parent is worked out once from its
    // children, however many of them changed. Parents read their children's current codes,
    // so this ends where climbing after every single identifier would.
    std::vector<std::pair<cAnatomicalStructure*, int>> changed;
    // Pairs of parent and side already queued, so that many changed children on one side queue
    // their common parent once.
    std::unordered_set<std::uintptr_t> seen;
    const zebCore::cSimpleArrayList<int>* ids = event->getIds();
    for (auto it = ids->begin(); it.isValid(); it.next()) {
        const tObject* object = mObjectDatabase->getIdentifiableObject(it.current());
        if (object == nullptr || object->getAnatomicalStructureId() == nullptr)
            continue;
        // Done by id, before the structure itself is looked up; without one the code is stored but
        // nothing climbs.
        setStructureState(object->getAnatomicalStructureId()->get(), object->getSide(), state);
        cAnatomicalStructure* structure = object->getAnatomicalStructure();
        if (structure == nullptr)
            continue;
        const std::pair<cAnatomicalStructure*, int> parentSide(structure->getParentAnatomicalStructure(),
                                                               object->getSide());
        // Structures are aligned, so a side (1 to 4) in the low bits keeps keys apart.
        const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(parentSide.first) ^
                                   static_cast<std::uintptr_t>(parentSide.second);
        if (parentSide.first != nullptr && seen.insert(key).second)
            changed.push_back(parentSide);
    }
    for (const auto& [parent, side] : changed)
        propagateToParent(parent, side);
}

// Works a parent's code out from its children and climbs while it changes; a parent with an
// object of its own keeps that object's code.
void cAnatomicalStructureStateModel::propagateToParent(cAnatomicalStructure* parent, int side)
{
    while (parent != nullptr && mStructureDatabase && mObjectDatabase) {
        int childMask = side;
        // A unilateral parent has one code for everything below it, so the climb switches to the
        // unilateral side and looks at all sides of the children.
        if (parent->isUnilateral()) {
            side = U;
            childMask = ALL;
        }
        const int parentId = idOf(parent);
        // Ends the climb as well, because this parent's code does not move.
        if (hasOwnObject(parentId, side))
            return;
        const signed char old = getStructureState(parentId, side);
        int low = 4;
        int high = 0;
        // Once something is known below and the lowest code is at most 1, the result is 1.
        if (cAnatomicalStructure::tStructures* children = parent->getAnatomicalStructures())
            for (int i = 0; i < children->size() && (low > 1 || high < 1); ++i)
                if (const cAnatomicalStructure* child = children->get(i)) {
                    const int id = idOf(child);
                    // Absent sides are skipped for the lowest code, which answers 4 when nothing
                    // is present, so the highest code must tell whether anything is known at all.
                    // With children at left 4 and left 1, both with objects, low goes to 4 and
                    // then 1, high is 4, and the parent gets 1.
                    low = std::min(low, getLowestState(id, childMask, true));
                    if (high < 1)
                        high = std::max(high, getHighestState(id, childMask, false));
                }
        int state = std::max(low, 1);
        if (high < 1)
            state = 0;
        // With the code unchanged there is nothing to pass on to the next parent.
        if (state == old)
            return;
        setStructureState(parentId, side, static_cast<signed char>(state));
        parent = parent->getParentAnatomicalStructure();
    }
}

// ------------------------------------------------------------------------------ queries

int cAnatomicalStructureStateModel::getLowestState(const int& structureId, const int& sideMask,
                                                   const bool& skipAbsent) const
{
    // The mask decides which codes take part. With skipAbsent a code below 1 is left out, and if
    // that leaves none the answer is 4, the neutral start of a minimum, not 0. A mask with none of
    // the three sides gives 0.
    const bool hasLeft = sideMask & L;
    const bool hasRight = sideMask & R;
    const bool hasUnilateral = sideMask & U;
    const int left = std::min<int>(getStructureState(structureId, L), 4);
    const int right = std::min<int>(getStructureState(structureId, R), 4);
    const int unilateral = std::min<int>(getStructureState(structureId, U), 4);
    int result;
    if (hasLeft)
        result = skipAbsent && left < 1 ? 4 : left;
    else if (hasRight || hasUnilateral)
        result = 4;
    else
        return 0;
    if (hasRight && !(skipAbsent && right < 1))
        result = std::min(result, right);
    // Known codes on both sides make the unilateral one irrelevant, so its 0 must not count as
    // missing. Left 2, right 4 and unilateral 0 over all sides give 2 rather than 0, even without
    // skipAbsent.
    const bool bothPresent = hasLeft && left > 0 && hasRight && right > 0;
    if (hasUnilateral && !bothPresent && !(skipAbsent && unilateral < 1))
        result = std::min(result, unilateral);
    return result;
}

int cAnatomicalStructureStateModel::getHighestSubtreeState(const int& structureId, int side) const
{
    if (!mStructureDatabase || !mObjectDatabase)
        return 0;
    if (side == BOTH)
        side = L;
    if (side != L && side != R && side != U)
        return 0;
    // Only a side with an object of its own contributes. Codes derived from children are passed
    // over, because the recursion reaches those children itself.
    int value = mObjectDatabase->getStructureIdentifiableObject(structureId, side) != nullptr
                    ? getStructureState(structureId, side)
                    : 0;
    const cAnatomicalStructure* structure = mStructureDatabase->getAnatomicalStructure(structureId);
    const tObjects* children = structure != nullptr ? structure->getAnatomicalObjects() : nullptr;
    if (children == nullptr)
        return value;
    // 4 is the top code, so the search may end once it is found.
    for (int i = 0; i < children->size() && value <= 3; ++i)
        if (const cAnatomicalStructure* child = kindOf<cAnatomicalStructure>(children->get(i)))
            value = std::max(value, getHighestSubtreeState(idOf(child), side));
    return value;
}

int cAnatomicalStructureStateModel::getHighestState(const int& structureId, const int& sideMask, const bool&) const
{
    int highest = 0;
    for (int side : {L, R, U})
        if (sideMask & side)
            highest = std::max(highest, getHighestSubtreeState(structureId, side));
    return highest;
}

int cAnatomicalStructureStateModel::getLowestObjectState(const cAnatomicalObject* object, const int& sideMask,
                                                         const bool* enabledFilter, const bool& skipAbsent) const
{
    if (object == nullptr)
        return 0;
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    // A matching structure answers with its stored codes and is not searched further; the descent
    // continues only through objects that do not match.
    if (structure != nullptr && (enabledFilter == nullptr || structure->isEnabled() == *enabledFilter))
        return getLowestState(idOf(structure), sideMask, skipAbsent);
    const tObjects* children = object->getAnatomicalObjects();
    if (children == nullptr)
        return 0;
    // -1 marks that no child has counted yet. Children at 2, 0 and 4 give 2 with skipAbsent and 0
    // without.
    int lowest = -1;
    for (int i = 0; i < children->size(); ++i) {
        const int value = getLowestObjectState(children->get(i), sideMask, enabledFilter, skipAbsent);
        if ((skipAbsent ? value > 0 : value >= 0) && (lowest < 0 || value < lowest))
            lowest = value;
    }
    return lowest < 0 ? 0 : lowest;
}

int cAnatomicalStructureStateModel::getGroupState(const cAnatomicalObject* object) const
{
    // 4 is neutral here: an empty group, or one whose disabled structures have no known codes,
    // comes out as 4. Members at 4 and 2 give 2, and a single hidden member gives 1.
    int state = 4;
    if (object == nullptr)
        return state;
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    if (structure != nullptr && !structure->isEnabled())
        state = std::min(state, std::min(getLowestState(idOf(structure), ALL, true), 4));
    if (const tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            state = std::min(state, getGroupState(children->get(i)));
    return state;
}

bool cAnatomicalStructureStateModel::hasAnyState(const int& structureId, const int& sideMask) const
{
    return getHighestState(structureId, sideMask, false) > 0;
}

bool cAnatomicalStructureStateModel::isAnyVisible(const int& structureId, const int& sideMask) const
{
    return getHighestState(structureId, sideMask, false) > 1;
}

bool cAnatomicalStructureStateModel::isAllVisible(const int& structureId, const int& sideMask) const
{
    // Absent sides count here: left 2 with right 0 is not all visible, though isAnyVisible can
    // still say yes.
    return getLowestState(structureId, sideMask, false) > 1;
}

bool cAnatomicalStructureStateModel::isObjectVisible(const cAnatomicalObject* object, const int& sideMask,
                                                     const bool* enabledFilter) const
{
    // Unlike isAllVisible this passes over absent codes, so a side that a structure does not have
    // cannot hide it.
    return object != nullptr && getLowestObjectState(object, sideMask, enabledFilter, true) > 1;
}

// ------------------------------------------------------------------------------ commands

zebCore::cSimpleArrayList<int>* cAnatomicalStructureStateModel::collectIds(const tObjects* structures,
                                                                          const int& sideMask,
                                                                          const bool& allSidesForUnilateral,
                                                                          const bool* disabledOnly) const
{
    // The callers have checked the list and the object database; the new list returned is theirs
    // to hold.
    std::vector<tObject*> collected;
    for (int i = 0; i < structures->size(); ++i)
        if (const cAnatomicalObject* object = structures->get(i))
            mObjectDatabase->getIdentifiableObjects(object, sideMask, collected, false, true, allSidesForUnilateral,
                                                    nullptr);
    auto* ids = new zebCore::cSimpleArrayList<int>(static_cast<int>(collected.size()));
    for (const tObject* object : collected) {
        if (object->getId() == nullptr)
            continue;
        // The flag picks one kind rather than widening the choice: true keeps disabled structures,
        // false keeps enabled ones, and only a null pointer keeps both. With a filter, objects
        // without a structure drop out.
        if (disabledOnly != nullptr) {
            const cAnatomicalStructure* structure = object->getAnatomicalStructure();
            if (structure == nullptr || structure->isEnabled() == *disabledOnly)
                continue;
        }
        ids->add(object->getId()->get());
    }
    return ids;
}

void cAnatomicalStructureStateModel::setStructuresAdded(const tObjects* structures, const bool& added,
                                                        const int& sideMask, const bool& allSidesForUnilateral,
                                                        const bool& disabledOnly)
{
    if (!mStateModel || !mObjectDatabase || structures == nullptr || structures->size() == 0)
        return;
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(
        collectIds(structures, sideMask, allSidesForUnilateral, &disabledOnly));
    // No code is written here; the change comes back through the listener callbacks.
    mStateModel->setObjectsAdded(ids.get(), added);
}

void cAnatomicalStructureStateModel::setStructuresSelected(const tObjects* structures, const bool& selected,
                                                           const int& sideMask, const bool& exclusive,
                                                           const bool& allSidesForUnilateral,
                                                           const bool& disabledOnly)
{
    // An empty list ends here even for an exclusive call, so it does not clear the present
    // selection.
    if (!mStateModel || !mObjectDatabase || structures == nullptr || structures->size() == 0)
        return;
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(
        collectIds(structures, sideMask, allSidesForUnilateral, &disabledOnly));
    mStateModel->setObjectsSelected(ids.get(), selected, exclusive);
}

void cAnatomicalStructureStateModel::registerStructureObjects(const cAnatomicalObject* object,
                                                              const bool& registered, const int& sideMask,
                                                              const bool& allSidesForUnilateral)
{
    if (!mStateModel || !mObjectDatabase || object == nullptr)
        return;
    zebTypes::tPointer<zebCore::cArrayList<cAnatomicalObject*>> one(
        oneObjectList(const_cast<cAnatomicalObject*>(object)));
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(collectIds(one.get(), sideMask, allSidesForUnilateral,
                                                                      nullptr));
    for (auto it = ids->begin(); it.isValid(); it.next())
        mStateModel->registerObject(it.current(), registered);
}

void cAnatomicalStructureStateModel::beginStateChange()
{
    // Does nothing without a state model. To pair up, begin and end must reach the same model, so
    // it must not be replaced in between.
    if (mStateModel)
        mStateModel->beginStateChange();
}

void cAnatomicalStructureStateModel::endStateChange()
{
    if (mStateModel)
        mStateModel->endStateChange();
}

// ------------------------------------------------------------------------------ saved lists

bool cAnatomicalStructureStateModel::applyStateLists(const tStates* left, const tStates* right,
                                                     const tStates* unilateral)
{
    if (!mStateModel || !mObjectDatabase)
        return false;
    const tStates* given[3] = {left, right, unilateral};
    // Without a group controller the lists apply as given; a null entry is skipped.
    if (!mGroupController) {
        applyLists(given);
        return true;
    }
    // Groups take part as a whole: a group is shown (or highlighted) only when all its
    // disabled members are; the normalised states of a clone are what is applied.
    zebTypes::tPointer<cAnatomicalStructureStateModel> normalised(clone());
    // The trial run works on the clone's own copy of the state model, not on the live one.
    normalised->applyLists(given);
    normalised->normaliseGroups();
    // All three are made even if some given lists are null, since the group changes may touch any
    // side.
    zebTypes::tPointer<tStates> lists[3] = {new tStates(0), new tStates(0), new tStates(0)};
    normalised->copyStateLists(lists[0].get(), lists[1].get(), lists[2].get());
    const tStates* copied[3] = {lists[0].get(), lists[1].get(), lists[2].get()};
    applyLists(copied);
    return true;
}

void cAnatomicalStructureStateModel::normaliseGroups()
{
    const cAnatomicalObjectContainer* container = mGroupController->getGroupContainer();
    const tObjects* groups = container != nullptr ? container->getAnatomicalObjects() : nullptr;
    if (groups == nullptr)
        return;
    for (int i = 0; i < groups->size(); ++i) {
        cAnatomicalObject* group = groups->get(i);
        // Members at 4 and 2 give 2: the whole group is shown, without highlight. Members at 4 and
        // 1 give 1, and the whole group is hidden. The last argument of the calls below leaves
        // enabled structures in the group alone.
        const int state = getGroupState(group);
        zebTypes::tPointer<zebCore::cArrayList<cAnatomicalObject*>> one(oneObjectList(group));
        if (state == 2) {
            setStructuresSelected(one.get(), false, ALL, false, true, true);
            setStructuresAdded(one.get(), true, ALL, true, true);
        } else if (state == 4) {
            setStructuresSelected(one.get(), true, ALL, false, true, true);
        } else {
            setStructuresAdded(one.get(), false, ALL, true, true);
        }
    }
}

void cAnatomicalStructureStateModel::applyLists(const tStates* lists[3])
{
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> shown(new zebCore::cSimpleArrayList<int>(0));
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> highlighted(new zebCore::cSimpleArrayList<int>(0));
    const int sides[3] = {L, R, U};
    for (int k = 0; k < 3; ++k) {
        if (lists[k] == nullptr)
            continue;
        // The codes of this list are overwritten as working values; the rebuild at the end
        // replaces them.
        std::vector<signed char>& own = *listOf(sides[k]);
        const int count = lists[k]->size();
        for (int i = 0; i < count; ++i) {
            // Clears the bit worth 8, so 10 is taken as 2 and 12 as 4.
            const int value = lists[k]->get(i) & ~8;
            // Only structures that already have a code take a value, and never below 1: 0 in the
            // list means hidden, not unknown. An id with code 0 or past the end stays out,
            // whatever the list says.
            if (i < static_cast<int>(own.size()) && own[static_cast<std::size_t>(i)] >= 1)
                own[static_cast<std::size_t>(i)] = static_cast<signed char>(value < 1 ? 1 : value);
            const tObject* object = mObjectDatabase->getStructureIdentifiableObject(i, sides[k]);
            if (object == nullptr || object->getId() == nullptr)
                continue;
            const signed char state = read(own, i);
            // Highlighted identifiers go into both lists: 4 adds to shown and highlighted, 2 to
            // shown alone, 1 to neither.
            if (state > 1)
                shown->add(object->getId()->get());
            if (state > 3)
                highlighted->add(object->getId()->get());
        }
    }
    // The other listeners see one bracket; this model rebuilds from the result afterwards, so
    // that structures the lists do not reach show what the identifiable objects now are.
    mStateModel->removeIdentifiableObjectStateModelEventListener(this);
    mStateModel->beginStateChange();
    // The lists describe the complete picture: everything is taken out first, so objects they do
    // not name end up hidden.
    mStateModel->setAllAdded(false);
    mStateModel->setObjectsAdded(shown.get(), true);
    mStateModel->setObjectsSelected(highlighted.get(), true, false);
    mStateModel->endStateChange();
    mStateModel->addIdentifiableObjectStateModelEventListener(this);
    rebuildStructureStates();
}

// Positions are structure ids, and the three results can differ in length. Null targets are
// skipped, the others replaced.
void cAnatomicalStructureStateModel::copyStateLists(tStates* left, tStates* right, tStates* unilateral) const
{
    const std::pair<tStates*, const std::vector<signed char>*> pairs[3] = {
        {left, &mLeftStates}, {right, &mRightStates}, {unilateral, &mUnilateralStates}};
    for (const auto& [target, source] : pairs) {
        if (target == nullptr)
            continue;
        target->clear();
        for (signed char state : *source)
            target->add(state);
    }
}

// Works on the state models held inside at the time of the call. Removing comes first, so that
// equal from and to leave the listener registered.
void cAnatomicalStructureStateModel::moveListener(const cAnatomicalStructureStateModel* from,
                                                  const cAnatomicalStructureStateModel* to,
                                                  cIdentifiableObjectStateModelEventListener<int>* listener)
{
    if (from != nullptr && from->mStateModel)
        from->mStateModel->removeIdentifiableObjectStateModelEventListener(listener);
    if (to != nullptr && to->mStateModel)
        to->mStateModel->addIdentifiableObjectStateModelEventListener(listener);
}

cAnatomicalStructureStateModel* cAnatomicalStructureStateModel::clone() const
{
    // Databases and group controller are shared, while the identifiable-object state model is
    // cloned and the copy listens to that clone. Fields are set directly because the setters would
    // rebuild; the codes are copied over instead.
    auto* copy = new cAnatomicalStructureStateModel();
    copy->mStructureDatabase = mStructureDatabase;
    copy->mObjectDatabase = mObjectDatabase;
    copy->mGroupController = mGroupController;
    if (mStateModel) {
        copy->mStateModel = mStateModel->clone();
        copy->mStateModel->addIdentifiableObjectStateModelEventListener(copy);
    }
    copy->mLeftStates = mLeftStates;
    copy->mRightStates = mRightStates;
    copy->mUnilateralStates = mUnilateralStates;
    return copy;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureStateModel, ZEB_FACTORY(zebSomadex::cAnatomicalStructureStateModel),
                 zebCore::cObject, zebSomadex::cIdentifiableObjectStateModelEventListener<int>)
