#pragma once

#include "Core/Collections/cMap.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Geometry/cBoundingBox.h"

namespace zebImaging {

// The box of each identifiable object of a dataset in volume coordinates (voxel indices, the
// offset included), by identifier. No event producer.
class cIdentifiableObjectBoundingBoxStore : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectBoundingBoxStore)
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_BOUNDING_BOX_MAP_PROPERTY;

    using tBoxMap = zebCore::cMap<int, zebGeometry::cBoundingBox*>;

    cIdentifiableObjectBoundingBoxStore();
    ~cIdentifiableObjectBoundingBoxStore() override;

    tBoxMap* getIdentifiableObjectBoundingBoxMap() const { return mMap.get(); }
    bool setIdentifiableObjectBoundingBoxMap(tBoxMap* map);

    // The stored box itself, or null.
    zebGeometry::cBoundingBox* getBoundingBox(const int& identifier) const;
    // A new box enclosing the boxes of the listed identifiers, or null when none has one;
    // complete tells whether every one had a box (false for an empty list).
    zebGeometry::cBoundingBox* createBoundingBox(const zebCore::cSimpleArrayList<int>* identifiers,
                                                 bool& complete) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<tBoxMap> mMap;
};

} // namespace zebImaging
