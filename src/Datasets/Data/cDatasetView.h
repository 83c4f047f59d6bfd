#pragma once

#include "Datasets/Data/cDataset.h"
#include "Datasets/Data/cVolumeDatasetFilter.h"
#include "Datasets/Scenes/cRenderedSceneFilter.h"

namespace zebImaging {

// Shows a dataset through two optional filters: its rendered scene and volume dataset are the
// filters' answers for the dataset's own (the dataset's own without a filter). It takes the
// dataset's box store and version, and its name and reference when it has none.
class cDatasetView : public cDataset
{
public:
    ZEB_DECLARE_CLASS(cDatasetView)
    static const zebCore::cProperty* DATASET_PROPERTY;
    static const zebCore::cProperty* RENDERED_SCENE_FILTER_PROPERTY;
    static const zebCore::cProperty* VOLUME_DATASET_FILTER_PROPERTY;

    cDatasetView();
    ~cDatasetView() override;

    cDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(cDataset* dataset);
    cRenderedSceneFilter* getRenderedSceneFilter() const { return mRenderedSceneFilter.get(); }
    // Applies the filter again at once.
    bool setRenderedSceneFilter(cRenderedSceneFilter* filter);
    cVolumeDatasetFilter* getVolumeDatasetFilter() const { return mVolumeDatasetFilter.get(); }
    // Applies the filter again at once.
    bool setVolumeDatasetFilter(cVolumeDatasetFilter* filter);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void applyRenderedSceneFilter();
    void applyVolumeDatasetFilter();

    zebTypes::tPointer<cDataset> mDataset;
    zebTypes::tPointer<cRenderedSceneFilter> mRenderedSceneFilter;
    zebTypes::tPointer<cVolumeDatasetFilter> mVolumeDatasetFilter;
};

} // namespace zebImaging
