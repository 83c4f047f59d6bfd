#pragma once

#include "Volume/cVolumeDataset.h"

namespace zebImaging {

// Derives from a volume dataset (or null) the one a dataset view shows.
class cVolumeDatasetFilter : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cVolumeDatasetFilter)

    virtual cVolumeDataset* filter(cVolumeDataset* volumeDataset) = 0;
};

} // namespace zebImaging
