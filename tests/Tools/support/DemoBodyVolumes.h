#pragma once

#include "Core/Objects/tPointer.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The generated volumes as the framework reads them: the volume dataset that a document of a
// dataset folder describes, made by the generic object reader with a file producer on the
// folder, and the voxels its volumes give back.
namespace demobodyTest {

// The "VolumeDataset" element of the folder's document (its first one), read with "this.input
// stream producer" standing for the folder, its headers read. Null when it cannot be read.
zebTypes::tPointer<zebImaging::cVolumeDataset> readVolumeDataset(const std::filesystem::path& folder,
                                                                const std::string& document = "PelorinDataset.xml");

// Every axial slice of a volume, in storage order (x fastest, then y, then z), of the
// volume's bytes per voxel; empty when a slice cannot be extracted.
std::vector<std::uint8_t> voxelsOf(zebImaging::cVolume* volume);

// The label volume of a generated dataset, in storage order.
std::vector<std::int16_t> labelsOf(const std::filesystem::path& dataset);

} // namespace demobodyTest
