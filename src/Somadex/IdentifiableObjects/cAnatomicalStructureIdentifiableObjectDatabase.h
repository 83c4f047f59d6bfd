#pragma once

#include <vector>

#include "Core/Collections/cIndexedMap.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Text/cString.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"

namespace zebSomadex {

class cAnatomicalObject;
class cAnatomicalStructureDatabase;

// The identifiable objects of one labelling of the body, bound to a structure database:
// which object carries a label value, which shows a structure on a side, and which belong to
// a structure (or region, system, tissue) and everything below it within a side mask. Four
// indexes follow its observable list; each keeps one object per key, the one indexed last.
class cAnatomicalStructureIdentifiableObjectDatabase
    : public virtual zebCore::cObject,
      public zebCore::cListEventListener<cAnatomicalStructureIdentifiableObject*>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectDatabase)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_DATABASE_IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_DATABASE_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECTS_PROPERTY;

    using tObject = cAnatomicalStructureIdentifiableObject;
    using tObjects = zebCore::cList<tObject*>;

    // Label values are 16-bit: an object with a larger identifier is not indexed (an index
    // is an array as long as its largest key plus one).
    static constexpr int MAXIMUM_IDENTIFIER = 65535;

    cAnatomicalStructureIdentifiableObjectDatabase();
    ~cAnatomicalStructureIdentifiableObjectDatabase() override;

    // The name; without one the class short name.
    zebCore::cStringBase toString() const override;

    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    bool setIdentifier(zebCore::cString* identifier);
    zebCore::cString* getAnatomicalStructureDatabaseIdentifier() const
    {
        return mAnatomicalStructureDatabaseIdentifier.get();
    }
    // Stores the text and binds the structure database that the store holds under it now
    // (none when it holds none). False in every case.
    bool setAnatomicalStructureDatabaseIdentifier(zebCore::cString* identifier);
    cAnatomicalStructureDatabase* getAnatomicalStructureDatabase() const { return mAnatomicalStructureDatabase.get(); }
    // Binds the database and resolves and indexes every object again, also for the same one.
    bool setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database);
    tObjects* getAnatomicalStructureIdentifiableObjects() const { return mObjects.get(); }
    // Follows the new list and indexes it; the objects of the old list keep their structures.
    bool setAnatomicalStructureIdentifiableObjects(tObjects* objects);

    // The object carrying the label value; null when none.
    tObject* getIdentifiableObject(const int& id) const;
    // The object of the structure on that side (BOTH_SIDES reads the left index); null for
    // any other side value.
    tObject* getStructureIdentifiableObject(const int& structureId, const int& side) const;
    // Whether an index chosen by the mask (0 meaning all sides) holds the structure.
    bool hasStructureIdentifiableObject(const int& structureId, int sideMask) const;
    // Appends, in pre-order and within a structure unilateral, left, right, the objects of
    // the object and (with recursion) everything below it within the side mask. Nothing is
    // cleared first; a BOTH_SIDES object comes twice when the mask holds both sides.
    void getIdentifiableObjects(const cAnatomicalObject* object, int sideMask, tObjects* result,
                                const bool& leavesOnly, const bool& recursion, const bool& allSidesForUnilateral,
                                const bool* enabledFilter) const;
    // The same into a plain array, for the callers that only read the objects at once (the
    // database's list keeps them alive).
    void getIdentifiableObjects(const cAnatomicalObject* object, int sideMask, std::vector<tObject*>& result,
                                const bool& leavesOnly, const bool& recursion, const bool& allSidesForUnilateral,
                                const bool* enabledFilter) const;
    // Adds the identifiers of the objects on the object's own side within its structure's
    // subtree.
    void addSubtreeIdentifiableObjectIds(const int& id, zebCore::cSimpleArrayList<int>* ids) const;

    void listChanging(zebCore::cListEvent<tObject*>* event) override;
    void listChanged(zebCore::cListEvent<tObject*>* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    using tIndex = zebCore::cIndexedMap<tObject*>;

    void rebuildIndexes();
    void indexIdentifiableObject(tObject* object);
    void unindexIdentifiableObject(tObject* object);
    void collect(const cAnatomicalObject* object, int sideMask, std::vector<tObject*>& result, const bool& leavesOnly,
                 const bool& recursion, const bool& allSidesForUnilateral, const bool* enabledFilter) const;

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cString> mAnatomicalStructureDatabaseIdentifier;
    zebTypes::tPointer<cAnatomicalStructureDatabase> mAnatomicalStructureDatabase;
    zebTypes::tPointer<tObjects> mObjects;
    zebTypes::tPointer<tIndex> mById;
    zebTypes::tPointer<tIndex> mLeft;
    zebTypes::tPointer<tIndex> mRight;
    zebTypes::tPointer<tIndex> mUnilateral;
};

} // namespace zebSomadex
