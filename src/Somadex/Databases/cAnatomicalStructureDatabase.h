#pragma once

#include "Core/Collections/cIndexedMap.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"
#include "Somadex/Objects/cAnatomicalObjectContainer.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace zebSomadex {

class cAnatomicalStructureStateModelState;

// The structures of the body, found by id. Its list holds the top-level structures; every
// structure below them is indexed too, when the database's own list changes or is replaced.
// Every database joins the structure database store when it is made.
class cAnatomicalStructureDatabase : public cAnatomicalObjectContainer, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureDatabase)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;

    // The largest structure id the index holds. Ids are small and dense, and the index is an
    // array as long as the largest id plus one, so a larger (or a negative) id is left out.
    static constexpr int MAXIMUM_STRUCTURE_ID = 65535;

    cAnatomicalStructureDatabase();
    ~cAnatomicalStructureDatabase() override;

    // A copy of the name.
    zebCore::cStringBase toString() const override;

    zebCore::cString* getName() const { return mName.get(); }
    // Null is refused (false); another object fires NAME_PROPERTY.
    bool setName(zebCore::cString* name);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    bool setIdentifier(zebCore::cString* identifier);

    // The structure indexed under the id; null for a negative, too large or free id.
    cAnatomicalStructure* getAnatomicalStructure(const int& id) const;
    // One past the largest id the index can answer for now: no larger id is a structure.
    int getStructureIdLimit() const { return mStructures->getCapacity(); }

    // Enables the structures that the saved state names and disables all others (or the
    // reverse); a structure with the inherited mark alone follows its parent.
    void setAnatomicalStructuresEnabled(cAnatomicalStructureStateModelState* state, const bool& enabled);

    void listChanging(tListEvent* event) override;
    void listChanged(tListEvent* event) override;
    // A replaced list of its own: the index is made again from the new list.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void index(cAnatomicalStructure* structure);
    void unindex(cAnatomicalStructure* structure);
    // Whether the saved codes name the structure (8 alone defers to the parent).
    static bool isNamed(const cAnatomicalStructure* structure, const zebCore::cSimpleArrayList<signed char>* codes);

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cIndexedMap<cAnatomicalStructure*>> mStructures;
};

} // namespace zebSomadex
