/*
 * Keeps an index from structure id to structure in step with the object tree of the container.
 * Edits to the database's own list arrive as listChanging before the edit, which takes old
 * structures out, and as listChanged after it, which puts new ones in; a replaced list arrives as
 * propertyChange, which builds the index anew. setAnatomicalStructuresEnabled goes through that
 * index to apply a saved state, with isNamed deciding for each structure.
 */
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Events/cEvent.h"
#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"

namespace zebSomadex {

using zebCore::cCollectionEventType;

cAnatomicalStructureDatabase::cAnatomicalStructureDatabase()
    : mName(new zebCore::cString())
    , mIdentifier(new zebCore::cString())
    , mStructures(new zebCore::cIndexedMap<cAnatomicalStructure*>(100))
{
    // The database enters the store before a caller can set its identifier; lookups still work,
    // since the store compares identifiers at the time of the search.
    cAnatomicalStructureDatabaseStore::addAnatomicalStructureDatabase(this);
    addPropertyChangeListener(this);
}

cAnatomicalStructureDatabase::~cAnatomicalStructureDatabase() = default;

zebCore::cStringBase cAnatomicalStructureDatabase::toString() const
{
    return mName ? zebCore::cStringBase(*mName) : zebCore::cStringBase();
}

bool cAnatomicalStructureDatabase::setName(zebCore::cString* name)
{
    return setNonNullObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cAnatomicalStructureDatabase::setIdentifier(zebCore::cString* identifier)
{
    return setNonNullObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

cAnatomicalStructure* cAnatomicalStructureDatabase::getAnatomicalStructure(const int& id) const
{
    return mStructures->get(id);
}

// Adds the structure and then, by recursion, those below it. Only structures are descended into: a
// child of another kind comes through kindOf as null and ends that branch at the first test.
void cAnatomicalStructureDatabase::index(cAnatomicalStructure* structure)
{
    if (structure == nullptr)
        return;
    const zebCore::cNumber<int>* id = structure->getId();
    // An id left out here does not stop the walk: the children of a structure with no id, or with
    // id 65536, are still visited.
    if (id != nullptr && id->get() >= 0 && id->get() <= MAXIMUM_STRUCTURE_ID)
        mStructures->put(id->get(), structure);
    tObjects* children = structure->getAnatomicalObjects();
    if (children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i)
        index(kindOf<cAnatomicalStructure>(children->get(i)));
}

void cAnatomicalStructureDatabase::unindex(cAnatomicalStructure* structure)
{
    if (structure == nullptr)
        return;
    if (const zebCore::cNumber<int>* id = structure->getId())
        mStructures->remove(id->get());
    tObjects* children = structure->getAnatomicalObjects();
    if (children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i)
        unindex(kindOf<cAnatomicalStructure>(children->get(i)));
}

void cAnatomicalStructureDatabase::listChanging(tListEvent* event)
{
    tObjects* objects = getAnatomicalObjects();
    // Must run before the edit, while the positions still hold the old structures. Both ends
    // count: a removal from 2 to 4 takes out the structures at 2, 3 and 4.
    if (objects != nullptr && isOfType(event, cCollectionEventType::REMOVE.get(), cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            unindex(kindOf<cAnatomicalStructure>(objects->get(i)));
    cAnatomicalObjectContainer::listChanging(event);
}

void cAnatomicalStructureDatabase::listChanged(tListEvent* event)
{
    tObjects* objects = getAnatomicalObjects();
    // CHANGE is handled in both callbacks: the old structure left the index in listChanging, and
    // the new one at the same position enters here.
    if (objects != nullptr && isOfType(event, cCollectionEventType::ADD.get(), cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            index(kindOf<cAnatomicalStructure>(objects->get(i)));
    cAnatomicalObjectContainer::listChanged(event);
}

void cAnatomicalStructureDatabase::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Events from other producers, or about other properties such as the name, leave the index
    // alone.
    if (event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(this) ||
        event->getProperty() != ANATOMICAL_OBJECTS_PROPERTY)
        return;
    // Cleared before the null test, so a list replaced by null leaves an empty index rather than
    // the old structures.
    mStructures->clear();
    tObjects* objects = getAnatomicalObjects();
    if (objects == nullptr)
        return;
    for (int i = 0; i < objects->size(); ++i)
        index(kindOf<cAnatomicalStructure>(objects->get(i)));
}

bool cAnatomicalStructureDatabase::isNamed(const cAnatomicalStructure* structure,
                                           const zebCore::cSimpleArrayList<signed char>* codes)
{
    const int count = codes->size();
    // Climbs towards the root until a code decides. With code 8 for id 12 and code 1 for its
    // parent, id 5, the answer is true by way of the parent; if every ancestor has 8 as well, the
    // chain runs out and the answer is false.
    for (const cAnatomicalStructure* at = structure; at != nullptr; at = at->getParentAnatomicalStructure()) {
        const zebCore::cNumber<int>* id = at->getId();
        const int value = id != nullptr ? id->get() : -1;
        // A missing id, a negative one and one beyond the saved codes count as 0, which ends the
        // search with false without asking the parent. A negative code does the same.
        const int code = value >= 0 && value < count ? codes->get(value) : 0;
        if (code < 1)
            return false;
        if (code != 8)
            return true;
    }
    return false;
}

void cAnatomicalStructureDatabase::setAnatomicalStructuresEnabled(cAnatomicalStructureStateModelState* state,
                                                                  const bool& enabled)
{
    if (state == nullptr)
        return;
    // The state is given this database before its combined states are asked for, and keeps it even
    // when no codes come back.
    state->setAnatomicalStructureDatabase(this);
    zebTypes::tPointer<zebCore::cSimpleArrayList<signed char>> codes(state->getCombinedStates());
    if (!codes)
        return;
    // Goes by id over the index, so a structure left out of it is not visited. With enabled false
    // the outcome is reversed: named structures are disabled and the other indexed ones enabled.
    for (int id = 0; id < mStructures->getCapacity(); ++id)
        if (cAnatomicalStructure* structure = mStructures->get(id))
            structure->setEnabled(isNamed(structure, codes.get()) ? enabled : !enabled, false);
}

zebCore::cObject* cAnatomicalStructureDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    return cAnatomicalObjectContainer::getPropertyValue(property);
}

bool cAnatomicalStructureDatabase::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type becomes null in the cast, and the setter refuses it with false.
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    if (property == IDENTIFIER_PROPERTY)
        return setIdentifier(dynamic_cast<zebCore::cString*>(value));
    return cAnatomicalObjectContainer::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureDatabase, ZEB_FACTORY(zebSomadex::cAnatomicalStructureDatabase),
                 zebSomadex::cAnatomicalObjectContainer, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureDatabase, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureDatabase, IDENTIFIER_PROPERTY, "identifier", zebCore::cString,
                    nullptr, nullptr)
