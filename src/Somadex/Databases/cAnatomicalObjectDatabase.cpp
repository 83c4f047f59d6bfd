/*
 * Keeps the proxies in a tree of anatomical objects bound to the structures of one structure
 * database. Three triggers lead to the same recursive resolveAnatomicalObject: a structure
 * database being set, a replaced top-level list (through propertyChange) and additions or changes
 * within that list (through listChanged). listChanging is the counterpart and detaches objects
 * before they leave. While mAnatomicalStructureDatabase is null nothing is resolved; a list filled
 * earlier is caught up by the full pass in setAnatomicalStructureDatabase.
 */
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"

namespace zebSomadex {

using zebCore::cCollectionEventType;

cAnatomicalObjectDatabase::cAnatomicalObjectDatabase()
    : mUseExtendedName(new zebCore::cBoolean(true))
{
    // The object list belongs to the base class, so the database learns of its replacement by
    // listening to its own property changes.
    addPropertyChangeListener(this);
}

cAnatomicalObjectDatabase::~cAnatomicalObjectDatabase() = default;

zebCore::cStringBase cAnatomicalObjectDatabase::toString() const
{
    zebCore::cString name = getName();
    return name.isEmpty() ? cObject::toString() : zebCore::cStringBase(name);
}

zebCore::cString cAnatomicalObjectDatabase::getName() const
{
    if (!mNameId)
        return zebCore::cString();
    if (!mAnatomicalStructureDatabase)
        return zebCore::cString(mNameId->get());
    return zebCore::cString();
}

bool cAnatomicalObjectDatabase::setNameId(zebCore::cNumber<int>* nameId)
{
    return setObjectProperty(this, NAME_ID_PROPERTY, mNameId, nameId);
}

bool cAnatomicalObjectDatabase::setIdentifier(zebCore::cString* identifier)
{
    return setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

bool cAnatomicalObjectDatabase::setAnatomicalStructureDatabaseIdentifier(zebCore::cString* identifier)
{
    // The text is stored first because the lookup below reads the member, not the parameter. The
    // result of the lookup replaces a database that was set directly, so a caller who wants a
    // particular one sets it after the identifier.
    setObjectProperty(this, ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY, mAnatomicalStructureDatabaseIdentifier,
                      identifier);
    return setAnatomicalStructureDatabase(
        cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(mAnatomicalStructureDatabaseIdentifier.get()));
}

bool cAnatomicalObjectDatabase::setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database)
{
    // The member must hold the new database before the pass, which looks the structures up in it.
    // The method returns true whatever setObjectProperty reports.
    setObjectProperty(this, ANATOMICAL_STRUCTURE_DATABASE_PROPERTY, mAnatomicalStructureDatabase, database);
    resolveAnatomicalObjects();
    return true;
}

void cAnatomicalObjectDatabase::resolveAnatomicalObjects()
{
    tObjects* objects = getAnatomicalObjects();
    if (objects == nullptr || !mAnatomicalStructureDatabase)
        return;
    // Only the top level is walked here; resolveAnatomicalObject goes down from each entry by
    // itself.
    for (int i = 0; i < objects->size(); ++i)
        resolveAnatomicalObject(objects->get(i));
}

// Binds the object first and then everything below it, depth first. The hierarchy must be free of
// cycles, since nothing here stops a walk that comes back to its start. The database is tested
// again because this method is public and can be entered without resolveAnatomicalObjects.
void cAnatomicalObjectDatabase::resolveAnatomicalObject(cAnatomicalObject* object)
{
    if (object == nullptr || !mAnatomicalStructureDatabase)
        return;
    object->setUseExtendedName(mUseExtendedName.get());
    if (auto* proxy = kindOf<cAnatomicalStructureProxy>(object)) {
        // A proxy read without a structure id stands for nothing.
        const zebCore::cNumber<int>* id = proxy->getAnatomicalStructureId();
        proxy->setAnatomicalStructure(id != nullptr ? mAnatomicalStructureDatabase->getAnatomicalStructure(id->get())
                                                    : nullptr);
    }
    if (tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            resolveAnatomicalObject(children->get(i));
}

// Works on proxies only: they lose their structure at every depth, while the boolean handed out by
// resolveAnatomicalObject is left alone. No lookup is made, so no database is needed.
void cAnatomicalObjectDatabase::unresolveAnatomicalObject(cAnatomicalObject* object)
{
    if (object == nullptr)
        return;
    if (auto* proxy = kindOf<cAnatomicalStructureProxy>(object))
        proxy->setAnatomicalStructure(nullptr);
    if (tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            unresolveAnatomicalObject(children->get(i));
}

// Runs before the list is altered, while the indexes still lead to the outgoing objects. The range
// includes both ends: a removal from 2 to 4 detaches the objects at 2, 3 and 4. After the removal
// those positions would hold later entries or none.
void cAnatomicalObjectDatabase::listChanging(tListEvent* event)
{
    tObjects* objects = getAnatomicalObjects();
    if (objects != nullptr && mAnatomicalStructureDatabase &&
        isOfType(event, cCollectionEventType::REMOVE.get(), cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            unresolveAnatomicalObject(objects->get(i));
    cAnatomicalObjectContainer::listChanging(event);
}

// Runs after the change, when the range leads to the incoming objects. CHANGE is handled on both
// sides: listChanging detaches the old object at an index, and its replacement is bound here.
void cAnatomicalObjectDatabase::listChanged(tListEvent* event)
{
    tObjects* objects = getAnatomicalObjects();
    if (objects != nullptr && mAnatomicalStructureDatabase &&
        isOfType(event, cCollectionEventType::ADD.get(), cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            resolveAnatomicalObject(objects->get(i));
    cAnatomicalObjectContainer::listChanged(event);
}

void cAnatomicalObjectDatabase::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Other properties are ignored, among them the structure database, whose setter runs its own
    // pass. The cast makes both sides cEventProducer pointers, so the same base part is compared.
    if (event != nullptr && event->getSource() == static_cast<zebCore::cEventProducer*>(this) &&
        event->getProperty() == ANATOMICAL_OBJECTS_PROPERTY)
        resolveAnatomicalObjects();
}

zebCore::cObject* cAnatomicalObjectDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_ID_PROPERTY)
        return mNameId.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    if (property == ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY)
        return mAnatomicalStructureDatabaseIdentifier.get();
    if (property == ANATOMICAL_STRUCTURE_DATABASE_PROPERTY)
        return mAnatomicalStructureDatabase.get();
    return cAnatomicalObjectContainer::getPropertyValue(property);
}

// dynamic_cast gives null for a value of another type, so such a value reaches the setter as null,
// just as when the property is cleared. The identifier branch also replaces the structure
// database, so the order in which these two properties are set matters.
bool cAnatomicalObjectDatabase::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == NAME_ID_PROPERTY)
        return setNameId(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == IDENTIFIER_PROPERTY)
        return setIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY)
        return setAnatomicalStructureDatabaseIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == ANATOMICAL_STRUCTURE_DATABASE_PROPERTY)
        return setAnatomicalStructureDatabase(dynamic_cast<cAnatomicalStructureDatabase*>(value));
    return cAnatomicalObjectContainer::setPropertyValue(property, value);
}

} // namespace zebSomadex

// The property methods above compare with the property objects by address, so a property is
// recognised by identity and not by its text.
ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectDatabase, ZEB_FACTORY(zebSomadex::cAnatomicalObjectDatabase),
                 zebSomadex::cAnatomicalObjectContainer, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabase, NAME_ID_PROPERTY, "name id", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabase, IDENTIFIER_PROPERTY, "identifier", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabase, ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY,
                    "anatomical structure database identifier", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabase, ANATOMICAL_STRUCTURE_DATABASE_PROPERTY,
                    "anatomical structure database", zebSomadex::cAnatomicalStructureDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabase, USE_EXTENDED_NAME_PROPERTY, "use extended name",
                    zebCore::cBoolean, nullptr, nullptr)
