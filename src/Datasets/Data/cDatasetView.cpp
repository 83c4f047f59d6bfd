/*
 * Presents another dataset, optionally filtered, through the interface of cDataset. The setters
 * for the dataset and the two filters store their argument and then recompute what depends on it,
 * writing the results into the inherited members. Readers of the scene or volume dataset therefore
 * get a stored result, and no filter runs on reading. The two apply methods run from these setters
 * alone, so a scene replaced later in the source dataset needs another setter call here to be
 * picked up.
 */
#include "Datasets/Data/cDatasetView.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cDatasetView::cDatasetView() = default;

cDatasetView::~cDatasetView() = default;

// The result is true whether or not the dataset changed. With null, the scene and volume dataset
// are cleared, while box store, version, name and reference keep their last values.
bool cDatasetView::setDataset(cDataset* dataset)
{
    // The member must be stored first, because both apply methods read mDataset and not the
    // argument.
    tSetter::setObjectProperty(this, DATASET_PROPERTY, mDataset, dataset);
    if (dataset != nullptr) {
        // Box store and version follow the dataset on each non-null call, even if it has no box
        // store. A name or reference once taken counts as the view's own: after dataset "A", a
        // switch to "B" leaves the name "A".
        setIdentifiableObjectBoundingBoxStore(dataset->getIdentifiableObjectBoundingBoxStore());
        setVersion(dataset->getVersion());
        // A view without a name of its own (the empty one it starts with) takes the dataset's.
        if (getName()->isEmpty())
            setName(dataset->getName());
        if (getDatasetReference() == nullptr)
            setDatasetReference(dataset->getDatasetReference());
    }
    // Outside the null test on purpose: without a dataset these calls clear the old results.
    applyRenderedSceneFilter();
    applyVolumeDatasetFilter();
    return true;
}

bool cDatasetView::setRenderedSceneFilter(cRenderedSceneFilter* filter)
{
    tSetter::setObjectProperty(this, RENDERED_SCENE_FILTER_PROPERTY, mRenderedSceneFilter, filter);
    applyRenderedSceneFilter();
    return true;
}

bool cDatasetView::setVolumeDatasetFilter(cVolumeDatasetFilter* filter)
{
    tSetter::setObjectProperty(this, VOLUME_DATASET_FILTER_PROPERTY, mVolumeDatasetFilter, filter);
    applyVolumeDatasetFilter();
    return true;
}

// Starts from the dataset's own scene, never from the view's last result, so replacing a filter
// does not stack it on the one before.
void cDatasetView::applyRenderedSceneFilter()
{
    if (!mDataset) {
        setRenderedScene(nullptr);
        return;
    }
    cRenderedScene* scene = mDataset->getRenderedScene();
    // The filter is called even when the dataset has no scene, and then receives null.
    setRenderedScene(mRenderedSceneFilter ? mRenderedSceneFilter->filter(scene) : scene);
}

void cDatasetView::applyVolumeDatasetFilter()
{
    if (!mDataset) {
        setVolumeDataset(nullptr);
        return;
    }
    cVolumeDataset* volumeDataset = mDataset->getVolumeDataset();
    // Works as for the scene: a set filter also receives a missing volume dataset as null, and
    // without a filter the dataset's own one is passed on.
    setVolumeDataset(mVolumeDatasetFilter ? mVolumeDatasetFilter->filter(volumeDataset) : volumeDataset);
}

zebCore::cObject* cDatasetView::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == DATASET_PROPERTY)
        return mDataset.get();
    if (property != nullptr && property == RENDERED_SCENE_FILTER_PROPERTY)
        return mRenderedSceneFilter.get();
    if (property != nullptr && property == VOLUME_DATASET_FILTER_PROPERTY)
        return mVolumeDatasetFilter.get();
    // The inherited properties are answered by cDataset from the members that the apply methods
    // fill, so generic readers also see the filtered scene and volume dataset.
    return cDataset::getPropertyValue(property);
}

bool cDatasetView::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == DATASET_PROPERTY)
        return setDataset(castElement<cDataset*>(value));
    if (property != nullptr && property == RENDERED_SCENE_FILTER_PROPERTY)
        return setRenderedSceneFilter(castElement<cRenderedSceneFilter*>(value));
    if (property != nullptr && property == VOLUME_DATASET_FILTER_PROPERTY)
        return setVolumeDatasetFilter(castElement<cVolumeDatasetFilter*>(value));
    return cDataset::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cDatasetView, ZEB_FACTORY(zebImaging::cDatasetView), zebImaging::cDataset)
ZEB_DEFINE_PROPERTY(zebImaging::cDatasetView, DATASET_PROPERTY, "dataset", zebImaging::cDataset, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDatasetView, RENDERED_SCENE_FILTER_PROPERTY, "rendered scene filter",
                    zebImaging::cRenderedSceneFilter, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDatasetView, VOLUME_DATASET_FILTER_PROPERTY, "volume dataset filter",
                    zebImaging::cVolumeDatasetFilter, nullptr, nullptr)
