#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Somadex/Objects/cAnatomicalObject.h"

namespace zebSomadex {

class cAnatomicalStructureDatabase;

// A named hierarchy laid over one structure database (regions, systems, tissues): inner
// nodes are anatomical objects named by their terms, leaves are structure proxies. Whenever
// the structure database or the top-level list changes, every object reachable from the list
// is resolved against the structure database (proxies find their structures, other objects
// take its terms) and shares the database's use-extended-name boolean; objects leaving the
// top-level list are unresolved.
class cAnatomicalObjectDatabase : public cAnatomicalObjectContainer, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabase)
    static const zebCore::cProperty* NAME_ID_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_DATABASE_PROPERTY;
    static const zebCore::cProperty* USE_EXTENDED_NAME_PROPERTY;

    cAnatomicalObjectDatabase();
    ~cAnatomicalObjectDatabase() override;

    // The name; the class short name when it is empty.
    zebCore::cStringBase toString() const override;
    // The term of the name id: empty without a name id, the id's digits without a structure
    // database, else the term's name (empty when the terms lack it).
    zebCore::cString getName() const;

    zebCore::cNumber<int>* getNameId() const { return mNameId.get(); }
    bool setNameId(zebCore::cNumber<int>* nameId);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    bool setIdentifier(zebCore::cString* identifier);
    zebCore::cString* getAnatomicalStructureDatabaseIdentifier() const
    {
        return mAnatomicalStructureDatabaseIdentifier.get();
    }
    // Stores the text and binds the structure database the store holds under it now.
    bool setAnatomicalStructureDatabaseIdentifier(zebCore::cString* identifier);
    cAnatomicalStructureDatabase* getAnatomicalStructureDatabase() const { return mAnatomicalStructureDatabase.get(); }
    // Resolves every object again, also for the database already held.
    bool setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database);
    zebCore::cBoolean* getUseExtendedName() const { return mUseExtendedName.get(); }

    void resolveAnatomicalObjects();
    virtual void resolveAnatomicalObject(cAnatomicalObject* object);
    virtual void unresolveAnatomicalObject(cAnatomicalObject* object);

    void listChanging(tListEvent* event) override;
    void listChanged(tListEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mNameId;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cString> mAnatomicalStructureDatabaseIdentifier;
    zebTypes::tPointer<cAnatomicalStructureDatabase> mAnatomicalStructureDatabase;
    zebTypes::tPointer<zebCore::cBoolean> mUseExtendedName;
};

} // namespace zebSomadex
