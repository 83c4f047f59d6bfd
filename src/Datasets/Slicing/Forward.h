#pragma once

// Forward declarations of the classes in Datasets/Slicing.

namespace zebImaging {
class cThreadedVolumeDatasetBrowser;
} // namespace zebImaging
