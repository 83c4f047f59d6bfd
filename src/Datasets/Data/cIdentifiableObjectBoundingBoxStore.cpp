/*
 * Looks up boxes by object identifier and merges several into one. Both queries treat a missing
 * map like a map without the identifier, so a store can be asked before its map is set. The map
 * can be replaced by its setter or through the generic property.
 */
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStore.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Events/cEventProducer.h"

namespace zebImaging {

cIdentifiableObjectBoundingBoxStore::cIdentifiableObjectBoundingBoxStore() = default;

cIdentifiableObjectBoundingBoxStore::~cIdentifiableObjectBoundingBoxStore() = default;

bool cIdentifiableObjectBoundingBoxStore::setIdentifiableObjectBoundingBoxMap(tBoxMap* map)
{
    return zebCore::cEventProducer::setObjectProperty(this, IDENTIFIABLE_OBJECT_BOUNDING_BOX_MAP_PROPERTY, mMap, map);
}

// The caller gets the shared box, so changing it changes the store's content; createBoundingBox
// makes a copy for that reason.
zebGeometry::cBoundingBox* cIdentifiableObjectBoundingBoxStore::getBoundingBox(const int& identifier) const
{
    return mMap ? mMap->get(identifier) : nullptr;
}

zebGeometry::cBoundingBox* cIdentifiableObjectBoundingBoxStore::createBoundingBox(
    const zebCore::cSimpleArrayList<int>* identifiers, bool& complete) const
{
    // Starts as true for a non-empty list and can only fall to false in the loop. A null list is
    // treated like an empty one.
    complete = identifiers != nullptr && identifiers->size() > 0;
    if (!complete)
        return nullptr;
    zebGeometry::cBoundingBox* result = nullptr;
    for (auto it = identifiers->begin(); it.isValid(); it.next()) {
        const zebGeometry::cBoundingBox* box = getBoundingBox(it.current());
        if (box == nullptr) {
            // The loop goes on after a gap. For 3, 7, 9 with no box for 7, the result encloses 3
            // and 9 and complete is false.
            complete = false;
            continue;
        }
        // The first box found is copied because extend changes its object; extending the stored
        // box would corrupt the entry for that identifier. The caller has to take care of the new
        // object.
        if (result == nullptr)
            result = new zebGeometry::cBoundingBox(*box);
        else
            result->extend(box);
    }
    return result;
}

zebCore::cObject* cIdentifiableObjectBoundingBoxStore::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == IDENTIFIABLE_OBJECT_BOUNDING_BOX_MAP_PROPERTY)
        return mMap.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cIdentifiableObjectBoundingBoxStore::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == IDENTIFIABLE_OBJECT_BOUNDING_BOX_MAP_PROPERTY)
        return setIdentifiableObjectBoundingBoxMap(zebCore::collectionDetail::castElement<tBoxMap*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

// The property is typed by the map interface, with the hash map given as the concrete type; the
// XML handler builds that same type.
ZEB_DEFINE_CLASS(zebImaging::cIdentifiableObjectBoundingBoxStore,
                 ZEB_FACTORY(zebImaging::cIdentifiableObjectBoundingBoxStore), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cIdentifiableObjectBoundingBoxStore, IDENTIFIABLE_OBJECT_BOUNDING_BOX_MAP_PROPERTY,
                    "identifiable object bounding box map", zebImaging::cIdentifiableObjectBoundingBoxStore::tBoxMap,
                    &typeid(zebCore::cHashMap<int, zebGeometry::cBoundingBox*>), nullptr)
