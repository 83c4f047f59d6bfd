/*
 * Answers lookups from a label value or a structure to identifiable objects out of four indexes
 * built over one list. Setting the list or the structure database rebuilds all four; edits of the
 * list arrive as events, where listChanging takes outgoing objects out and listChanged files
 * incoming ones. Indexing also resolves each object's structure through the bound database. The
 * subtree queries share collect, which walks the anatomical hierarchy and reads the three side
 * indexes. The list may be null, but the indexes exist from construction on and are cleared, never
 * replaced.
 */
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEventProducer.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"

namespace zebSomadex {

using zebCore::cCollectionEventType;
using zebCore::cEventProducer;
using tSelf = cAnatomicalStructureIdentifiableObjectDatabase;

namespace {

// A key the indexes can hold: not negative and not beyond its bound.
bool fits(const zebCore::cNumber<int>* key, int maximum)
{
    // The null test comes first, so a caller may dereference the key once this returned true. The
    // bound is inclusive: with 65535 as maximum, 65535 fits and 65536 does not.
    return key != nullptr && key->get() >= 0 && key->get() <= maximum;
}

} // namespace

cAnatomicalStructureIdentifiableObjectDatabase::cAnatomicalStructureIdentifiableObjectDatabase()
    : mObjects(new zebCore::cArrayList<tObject*>(0))
    , mById(new tIndex(100))
    , mLeft(new tIndex(100))
    , mRight(new tIndex(100))
    , mUnilateral(new tIndex(100))
{
}

cAnatomicalStructureIdentifiableObjectDatabase::~cAnatomicalStructureIdentifiableObjectDatabase()
{
    // The list can be held elsewhere and outlive this object, so it must not keep a listener that
    // is gone. It is null after a null list was set.
    if (mObjects)
        mObjects->removeListEventListener(this);
}

zebCore::cStringBase cAnatomicalStructureIdentifiableObjectDatabase::toString() const
{
    return mName ? zebCore::cStringBase(*mName) : cObject::toString();
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setName(zebCore::cString* name)
{
    return cEventProducer::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setIdentifier(zebCore::cString* identifier)
{
    return cEventProducer::setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setAnatomicalStructureDatabaseIdentifier(
    zebCore::cString* identifier)
{
    cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY,
                                      mAnatomicalStructureDatabaseIdentifier, identifier);
    // This rebuilds the indexes even when the text has not changed, so setting the same identifier
    // again picks up a structure database stored since.
    setAnatomicalStructureDatabase(
        cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(mAnatomicalStructureDatabaseIdentifier.get()));
    return false;
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setAnatomicalStructureDatabase(
    cAnatomicalStructureDatabase* database)
{
    cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_DATABASE_PROPERTY, mAnatomicalStructureDatabase,
                                      database);
    // Must follow the assignment, because indexing resolves structures through the member. After
    // binding null the objects are indexed again but keep the structures they had, since nothing
    // is resolved without a database.
    rebuildIndexes();
    return true;
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setAnatomicalStructureIdentifiableObjects(tObjects* objects)
{
    // Holds the old list past the assignment, so that this object can still be taken off its
    // listeners.
    zebTypes::tPointer<tObjects> old(mObjects);
    cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECTS_PROPERTY, mObjects, objects);
    // Unsubscribing comes before subscribing: when the same list is set again, the reverse order
    // would leave it without this listener.
    if (old)
        old->removeListEventListener(this);
    if (mObjects)
        mObjects->addListEventListener(this);
    // Objects already in the new list raise no events here, so they have to be indexed explicitly.
    rebuildIndexes();
    return true;
}

cAnatomicalStructureIdentifiableObject* cAnatomicalStructureIdentifiableObjectDatabase::getIdentifiableObject(
    const int& id) const
{
    return mById->get(id);
}

cAnatomicalStructureIdentifiableObject* cAnatomicalStructureIdentifiableObjectDatabase::getStructureIdentifiableObject(
    const int& structureId, const int& side) const
{
    switch (side) {
    case tObject::LEFT_SIDE:
    case tObject::BOTH_SIDES:
        return mLeft->get(structureId);
    case tObject::RIGHT_SIDE:
        return mRight->get(structureId);
    case tObject::UNILATERAL_SIDE:
        return mUnilateral->get(structureId);
    default:
        return nullptr;
    }
}

bool cAnatomicalStructureIdentifiableObjectDatabase::hasStructureIdentifiableObject(const int& structureId,
                                                                                    int sideMask) const
{
    // An index counts when its bit is in the mask, and one hit is enough: mask 3 gives true for a
    // structure with a left object alone. Mask 0 becomes 7 and asks all three.
    if (sideMask == 0)
        sideMask = tObject::ALL_SIDES;
    return ((sideMask & tObject::LEFT_SIDE) && mLeft->containsKey(structureId)) ||
           ((sideMask & tObject::RIGHT_SIDE) && mRight->containsKey(structureId)) ||
           ((sideMask & tObject::UNILATERAL_SIDE) && mUnilateral->containsKey(structureId));
}

void cAnatomicalStructureIdentifiableObjectDatabase::getIdentifiableObjects(
    const cAnatomicalObject* object, int sideMask, tObjects* result, const bool& leavesOnly, const bool& recursion,
    const bool& allSidesForUnilateral, const bool* enabledFilter) const
{
    if (result == nullptr)
        return;
    std::vector<tObject*> found;
    collect(object, sideMask, found, leavesOnly, recursion, allSidesForUnilateral, enabledFilter);
    for (tObject* each : found)
        result->add(each);
}

void cAnatomicalStructureIdentifiableObjectDatabase::getIdentifiableObjects(
    const cAnatomicalObject* object, int sideMask, std::vector<tObject*>& result, const bool& leavesOnly,
    const bool& recursion, const bool& allSidesForUnilateral, const bool* enabledFilter) const
{
    collect(object, sideMask, result, leavesOnly, recursion, allSidesForUnilateral, enabledFilter);
}

void cAnatomicalStructureIdentifiableObjectDatabase::collect(const cAnatomicalObject* object, int sideMask,
                                                             std::vector<tObject*>& result, const bool& leavesOnly,
                                                             const bool& recursion, const bool& allSidesForUnilateral,
                                                             const bool* enabledFilter) const
{
    if (object == nullptr)
        return;
    const cAnatomicalObject::tObjects* children = object->getAnatomicalObjects();
    // Objects that are not structures contribute nothing themselves but are still descended into.
    // With leavesOnly a structure counts when it has no children, so leavesOnly without recursion
    // yields nothing for a structure that has some.
    if (const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
        structure != nullptr && (!leavesOnly || children == nullptr || children->size() == 0)) {
        // The widened mask is also what the children get below. With allSidesForUnilateral a mask
        // of 4 becomes 7, so a unilateral query also finds the left and right objects beneath the
        // starting point.
        if (sideMask == 0 || (sideMask == tObject::UNILATERAL_SIDE && allSidesForUnilateral))
            sideMask = tObject::ALL_SIDES;
        if (const zebCore::cNumber<int>* id = structure->getId()) {
            const std::pair<int, const tIndex*> indexes[] = {
                {tObject::UNILATERAL_SIDE, mUnilateral.get()},
                {tObject::LEFT_SIDE, mLeft.get()},
                {tObject::RIGHT_SIDE, mRight.get()},
            };
            for (const auto& [bit, index] : indexes) {
                if (!(sideMask & bit))
                    continue;
                tObject* found = index->get(id->get());
                // An object can be filed under its structure without having an id. Leaving it out
                // here lets addSubtreeIdentifiableObjectIds dereference the id unchecked.
                if (found == nullptr || found->getId() == nullptr)
                    continue;
                // The pointer gives three states: null takes everything, true enabled structures,
                // false disabled ones. The test uses the structure the object is resolved to, so
                // an unresolved object fails either filter.
                if (enabledFilter != nullptr) {
                    const cAnatomicalStructure* own = found->getAnatomicalStructure();
                    if (own == nullptr || own->isEnabled() != *enabledFilter)
                        continue;
                }
                result.push_back(found);
            }
        }
    }
    if (!recursion || children == nullptr)
        return;
    // Children come after their parent's own objects, which gives the pre-order. Nothing is
    // deduplicated: a structure reachable through two parents has its objects appended twice.
    for (int i = 0; i < children->size(); ++i)
        collect(children->get(i), sideMask, result, leavesOnly, recursion, allSidesForUnilateral, enabledFilter);
}

void cAnatomicalStructureIdentifiableObjectDatabase::addSubtreeIdentifiableObjectIds(
    const int& id, zebCore::cSimpleArrayList<int>* ids) const
{
    tObject* object = getIdentifiableObject(id);
    if (object == nullptr || ids == nullptr)
        return;
    std::vector<tObject*> collected;
    // The object's own side serves as the mask and allSidesForUnilateral is off, so side 4
    // collects from the unilateral index alone. The walk starts at the object's own structure, so
    // the given id is normally among the results. An unresolved structure is null and adds
    // nothing.
    collect(object->getAnatomicalStructure(), object->getSide(), collected, false, true, false, nullptr);
    for (const tObject* each : collected)
        ids->add(each->getId()->get());
}

void cAnatomicalStructureIdentifiableObjectDatabase::rebuildIndexes()
{
    // Cleared first so that keys of objects no longer in the list disappear. The list is then
    // filed in order and a later put replaces an earlier one: with id 12 at positions 0 and 3, a
    // lookup returns the object at 3.
    mById->clear();
    mLeft->clear();
    mRight->clear();
    mUnilateral->clear();
    if (!mObjects)
        return;
    for (int i = 0; i < mObjects->size(); ++i)
        indexIdentifiableObject(mObjects->get(i));
}

void cAnatomicalStructureIdentifiableObjectDatabase::indexIdentifiableObject(tObject* object)
{
    if (object == nullptr)
        return;
    const zebCore::cNumber<int>* structureId = object->getAnatomicalStructureId();
    // Resolving comes before the bounds checks, so an object that no index can hold still gets its
    // structure.
    if (mAnatomicalStructureDatabase && structureId != nullptr)
        object->setAnatomicalStructure(mAnatomicalStructureDatabase->getAnatomicalStructure(structureId->get()));
    // The id index and the side indexes are filled independently: an object with id 70000 is kept
    // out of this one, yet it can still be found through its structure.
    if (fits(object->getId(), MAXIMUM_IDENTIFIER))
        mById->put(object->getId()->get(), object);
    if (!fits(structureId, cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID))
        return;
    const int side = object->getSide();
    // Sides are tested as bits, not compared: BOTH_SIDES is 3, which is 1 plus 2, and so enters
    // the left and the right index.
    if (side & tObject::LEFT_SIDE)
        mLeft->put(structureId->get(), object);
    if (side & tObject::RIGHT_SIDE)
        mRight->put(structureId->get(), object);
    if (side & tObject::UNILATERAL_SIDE)
        mUnilateral->put(structureId->get(), object);
}

void cAnatomicalStructureIdentifiableObjectDatabase::unindexIdentifiableObject(tObject* object)
{
    if (object == nullptr)
        return;
    // The keys are taken from the object as it is now, so its id, structure id and side must still
    // be those it was indexed under.
    if (const zebCore::cNumber<int>* id = object->getId())
        mById->remove(id->get());
    if (const zebCore::cNumber<int>* structureId = object->getAnatomicalStructureId()) {
        const int side = object->getSide();
        if (side & tObject::LEFT_SIDE)
            mLeft->remove(structureId->get());
        if (side & tObject::RIGHT_SIDE)
            mRight->remove(structureId->get());
        if (side & tObject::UNILATERAL_SIDE)
            mUnilateral->remove(structureId->get());
    }
    // An object that leaves the list lets go of its structure; on a change event, listChanged then
    // resolves whatever stands at that position.
    object->setAnatomicalStructure(nullptr);
}

void cAnatomicalStructureIdentifiableObjectDatabase::listChanging(zebCore::cListEvent<tObject*>* event)
{
    if (event == nullptr || !mObjects ||
        (event->getType() != cCollectionEventType::REMOVE.get() && event->getType() != cCollectionEventType::CHANGE.get()))
        return;
    // Reads the outgoing objects from the list by position, so it depends on running before the
    // list is altered. The range is inclusive: 2 to 4 handles three objects.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        unindexIdentifiableObject(mObjects->get(i));
}

void cAnatomicalStructureIdentifiableObjectDatabase::listChanged(zebCore::cListEvent<tObject*>* event)
{
    if (event == nullptr || !mObjects ||
        (event->getType() != cCollectionEventType::ADD.get() && event->getType() != cCollectionEventType::CHANGE.get()))
        return;
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        indexIdentifiableObject(mObjects->get(i));
}

zebCore::cObject* cAnatomicalStructureIdentifiableObjectDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    if (property == ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY)
        return mAnatomicalStructureDatabaseIdentifier.get();
    if (property == ANATOMICAL_STRUCTURE_DATABASE_PROPERTY)
        return mAnatomicalStructureDatabase.get();
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECTS_PROPERTY)
        return mObjects.get();
    return cObject::getPropertyValue(property);
}

bool cAnatomicalStructureIdentifiableObjectDatabase::setPropertyValue(const zebCore::cProperty* property,
                                                                      zebCore::cObject* value)
{
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    if (property == IDENTIFIER_PROPERTY)
        return setIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY)
        return setAnatomicalStructureDatabaseIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == ANATOMICAL_STRUCTURE_DATABASE_PROPERTY)
        return setAnatomicalStructureDatabase(dynamic_cast<cAnatomicalStructureDatabase*>(value));
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECTS_PROPERTY)
        return setAnatomicalStructureIdentifiableObjects(dynamic_cast<tObjects*>(value));
    return cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

// The property pointers defined below are what getPropertyValue and setPropertyValue compare
// against; a new property needs its declaration, a definition here and a branch in both methods.
ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase), zebCore::cObject,
                 zebCore::cListEventListener<zebSomadex::cAnatomicalStructureIdentifiableObject*>)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, NAME_PROPERTY, "name",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, IDENTIFIER_PROPERTY, "identifier",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase,
                    ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY, "anatomical structure database identifier",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, ANATOMICAL_STRUCTURE_DATABASE_PROPERTY,
                    "anatomical structure database", zebSomadex::cAnatomicalStructureDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase,
                    ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECTS_PROPERTY, "anatomical structure identifiable objects",
                    zebCore::cList<zebSomadex::cAnatomicalStructureIdentifiableObject*>,
                    &typeid(zebCore::cArrayList<zebSomadex::cAnatomicalStructureIdentifiableObject*>), nullptr)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cArrayList<zebSomadex::cAnatomicalStructureIdentifiableObject*>)
