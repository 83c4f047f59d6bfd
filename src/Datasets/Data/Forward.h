#pragma once

// Forward declarations of the classes in Datasets/Data.

namespace zebImaging {
class cDataset;
class cDatasetReference;
class cDatasetView;
class cIdentifiableObjectBoundingBoxRectangleStore;
class cIdentifiableObjectBoundingBoxStore;
class cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler;
class cIdentifiableObjectImageRectangleStore;
class cIdentifiableObjectRectangleStore;
class cNetworkDatasetReference;
class cVolumeDatasetFilter;
} // namespace zebImaging
