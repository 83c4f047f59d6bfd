#pragma once

#include "Somadex/Objects/cAnatomicalObjectProxy.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Utilities/Collections/cConcatenatedList.h"

namespace zebSomadex {

// A structure standing for a structure of the structure database inside another hierarchy
// (a region, system or tissue), found by the structure id. Every structure operation is the
// proxied structure's; its children are the proxied structure's children followed by its
// own, and each of them gets the proxy as parent container.
class cAnatomicalStructureProxy : public cAnatomicalObjectProxy, public virtual cAnatomicalStructure
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureProxy)
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_ID_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_PROPERTY;

    cAnatomicalStructureProxy();
    ~cAnatomicalStructureProxy() override;

    zebCore::cStringBase toString() const override { return cAnatomicalObjectProxy::toString(); }

    zebCore::cNumber<int>* getAnatomicalStructureId() const { return mAnatomicalStructureId.get(); }
    // Fires ANATOMICAL_STRUCTURE_ID_PROPERTY for another number; looks nothing up. True.
    bool setAnatomicalStructureId(zebCore::cNumber<int>* id);
    cAnatomicalStructure* getAnatomicalStructure() const { return mAnatomicalStructure.get(); }
    // Makes the structure the target and puts its children in front of the proxy's own (the
    // old structure's children are reported removed first, also when it is the same one).
    void setAnatomicalStructure(cAnatomicalStructure* structure);

    // The list becomes the proxy's own children, after the structure's: the proxy keeps
    // presenting its concatenated children and fires no ANATOMICAL_OBJECTS_PROPERTY.
    bool setAnatomicalObjects(tObjects* objects) override;

    // Forwarded to the proxied structure; without one null, false.
    zebCore::cNumber<int>* getId() const override;
    bool setId(zebCore::cNumber<int>* id) override;
    zebCore::cString* getLaterality() const override;
    bool setLaterality(zebCore::cString* laterality) override;
    cAnatomicalStructure* getParentAnatomicalStructure() const override;
    bool setParentAnatomicalStructure(cAnatomicalStructure* parent) override;
    tStructures* getAnatomicalStructures() override;
    bool isEnabled() const override;
    bool isUnilateral() const override;
    bool isBilateral() const override;

    // Child structures that arrive take the proxied structure as parent (with its event).
    void listChanged(tListEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mAnatomicalStructureId;
    zebTypes::tPointer<cAnatomicalStructure> mAnatomicalStructure;
    zebTypes::tPointer<zebUtilities::cConcatenatedList<cAnatomicalObject*>> mChildren;
    // Whether the member in front of the children is the structure's list (a structure
    // without a list puts nothing there).
    bool mHasStructureMember = false;
};

} // namespace zebSomadex
