#pragma once

#include "Datasets/Data/cDatasetReference.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStore.h"
#include "Datasets/Scenes/cRenderedScene.h"
#include "Volume/cVolumeDataset.h"

namespace zebImaging {

// One anatomy dataset: its reference, name and version, the boxes of its structures, its
// pre-rendered scene and its volume dataset. No event producer.
class cDataset : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDataset)
    static const zebCore::cProperty* DATASET_REFERENCE_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY;
    static const zebCore::cProperty* RENDERED_SCENE_PROPERTY;
    static const zebCore::cProperty* VOLUME_DATASET_PROPERTY;

    // An empty name and a version without components; the rest missing.
    cDataset();
    ~cDataset() override;

    cDatasetReference* getDatasetReference() const { return mDatasetReference.get(); }
    bool setDatasetReference(cDatasetReference* reference);
    zebCore::cString* getName() const { return mName.get(); }
    // Refuses null.
    bool setName(zebCore::cString* name);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    // Refuses null.
    bool setVersion(zebCore::cVersion* version);
    cIdentifiableObjectBoundingBoxStore* getIdentifiableObjectBoundingBoxStore() const { return mBoxStore.get(); }
    bool setIdentifiableObjectBoundingBoxStore(cIdentifiableObjectBoundingBoxStore* store);
    cRenderedScene* getRenderedScene() const { return mRenderedScene.get(); }
    bool setRenderedScene(cRenderedScene* scene);
    cVolumeDataset* getVolumeDataset() const { return mVolumeDataset.get(); }
    bool setVolumeDataset(cVolumeDataset* volumeDataset);

    // Reference, rendered scene and volume dataset all set.
    bool isComplete() const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cDatasetReference> mDatasetReference;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<cIdentifiableObjectBoundingBoxStore> mBoxStore;
    zebTypes::tPointer<cRenderedScene> mRenderedScene;
    zebTypes::tPointer<cVolumeDataset> mVolumeDataset;
};

} // namespace zebImaging
