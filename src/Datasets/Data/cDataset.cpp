/*
 * Holds the parts of one dataset as replaceable objects and opens them to generic access by
 * property. The typed setters hand their pointer to the static helpers of cEventProducer, although
 * the class is no event producer itself. getPropertyValue and setPropertyValue map a property
 * pointer to the matching member or setter and pass the rest to cObject. cDatasetView builds on
 * this class and fills the same members with filtered objects.
 */
#include "Datasets/Data/cDataset.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

// Name and version start as real objects and their setters refuse null, so callers may use
// getName() without a null check, as cDatasetView::setDataset does.
cDataset::cDataset()
    : mName(new zebCore::cString())
    , mVersion(new zebCore::cVersion(zebCore::cStringBase()))
{
}

cDataset::~cDataset() = default;

// Null is not refused here, unlike for name and version: a dataset may lack its reference, box
// store, scene or volume dataset.
bool cDataset::setDatasetReference(cDatasetReference* reference)
{
    return tSetter::setObjectProperty(this, DATASET_REFERENCE_PROPERTY, mDatasetReference, reference);
}

bool cDataset::setName(zebCore::cString* name)
{
    return tSetter::setNonNullObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cDataset::setVersion(zebCore::cVersion* version)
{
    return tSetter::setNonNullObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

bool cDataset::setIdentifiableObjectBoundingBoxStore(cIdentifiableObjectBoundingBoxStore* store)
{
    return tSetter::setObjectProperty(this, IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY, mBoxStore, store);
}

// cDatasetView passes null here when it has no dataset to show.
bool cDataset::setRenderedScene(cRenderedScene* scene)
{
    return tSetter::setObjectProperty(this, RENDERED_SCENE_PROPERTY, mRenderedScene, scene);
}

bool cDataset::setVolumeDataset(cVolumeDataset* volumeDataset)
{
    return tSetter::setObjectProperty(this, VOLUME_DATASET_PROPERTY, mVolumeDataset, volumeDataset);
}

// The box store does not count, so a dataset without structure boxes can still be complete. Name
// and version are left out as well, since they are set from construction on.
bool cDataset::isComplete() const
{
    return mDatasetReference && mRenderedScene && mVolumeDataset;
}

zebCore::cObject* cDataset::getPropertyValue(const zebCore::cProperty* property)
{
    // Properties are compared by pointer, not by name. Null is sorted out first so that it can't
    // match a property constant that is itself still null.
    if (property == nullptr)
        return zebCore::cObject::getPropertyValue(property);
    if (property == DATASET_REFERENCE_PROPERTY)
        return mDatasetReference.get();
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == VERSION_PROPERTY)
        return mVersion.get();
    if (property == IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY)
        return mBoxStore.get();
    if (property == RENDERED_SCENE_PROPERTY)
        return mRenderedScene.get();
    if (property == VOLUME_DATASET_PROPERTY)
        return mVolumeDataset.get();
    return zebCore::cObject::getPropertyValue(property);
}

// Writes go through the typed setters, so the refusal of a null name or version holds for generic
// access too. castElement turns the plain object into the type that the setter takes.
bool cDataset::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cObject::setPropertyValue(property, value);
    if (property == DATASET_REFERENCE_PROPERTY)
        return setDatasetReference(castElement<cDatasetReference*>(value));
    if (property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property == VERSION_PROPERTY)
        return setVersion(castElement<zebCore::cVersion*>(value));
    if (property == IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY)
        return setIdentifiableObjectBoundingBoxStore(castElement<cIdentifiableObjectBoundingBoxStore*>(value));
    if (property == RENDERED_SCENE_PROPERTY)
        return setRenderedScene(castElement<cRenderedScene*>(value));
    if (property == VOLUME_DATASET_PROPERTY)
        return setVolumeDataset(castElement<cVolumeDataset*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

// A further property needs a definition here, a declaration in the header and a branch in both
// getPropertyValue and setPropertyValue; without the branch the request falls through to cObject.
ZEB_DEFINE_CLASS(zebImaging::cDataset, ZEB_FACTORY(zebImaging::cDataset), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, DATASET_REFERENCE_PROPERTY, "dataset reference",
                    zebImaging::cDatasetReference, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY,
                    "identifiable object bounding box store", zebImaging::cIdentifiableObjectBoundingBoxStore, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, RENDERED_SCENE_PROPERTY, "rendered scene", zebImaging::cRenderedScene,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDataset, VOLUME_DATASET_PROPERTY, "volume dataset", zebImaging::cVolumeDataset,
                    nullptr, nullptr)
