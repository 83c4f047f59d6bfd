#pragma once

#include "demobody/Anatomy.h"
#include "demobody/Body.h"
#include "demobody/Scene.h"

#include <filesystem>
#include <string>
#include <vector>

// The XML documents of the bundle and of a dataset folder, written as text from the table.
namespace demobody {

// Anatomy files of the bundle.
std::string structureDatabaseXml();
std::string objectDatabaseXml(const ObjectDatabase& database);
std::string termDatabaseXml(bool spanish);
// Overview texts and measurements taken from a volume.
std::string termInfoSetsXml(const Volume& volume);
std::string labelDatabaseXml();

// The deployment preferences: the datasets to offer, and the certificate that downloaded
// manifests must be signed with (its Base64 DER body; none when empty).
std::string deploymentXml(const std::vector<std::string>& datasetIdentifiers, const std::string& certificate);

// Documents of a dataset folder.
std::string colourTableXml();
std::string boundingBoxesXml(const Volume& volume);

struct AngleEntry
{
    int degrees;
    StreamFormat format;
};

// How a dataset stores its colour and label volumes.
enum class VolumeStorage {
    SlicedPng, // one PNG per axial slice: slices/color/NNNN.png, slices/labels/NNNN.png
    Bricks,    // brick files packed by tools/volumepack: volumes/color.c6bv, volumes/labels.vbbv
};

struct DatasetDescription
{
    std::string identifier;
    std::string name;
    VolumeStorage volumes = VolumeStorage::SlicedPng;
    std::string sceneDirectory; // "scene.zip" or the folder "scene"
    std::vector<AngleEntry> angles;
    // The rotation model's file in the dataset folder, read through the dataset file's own
    // producer; empty: none.
    std::string rotationModel;
};

std::string angleFileName(int degrees, const std::string& suffix, const char* extension);
std::string thumbnailName(int degrees);

// The names of the files that hold the volumes, relative to the dataset folder.
std::string colourSliceName(int slice);
std::string labelSliceName(int slice);

std::string datasetXml(const DatasetDescription& dataset, const Volume& volume, const SceneCamera& camera);

// A document of one volume dataset alone (the orientation phantom's).
std::string volumeDatasetXml(const Grid& grid, VolumeStorage storage);

// Every file of the folder but the manifest itself, with its exact size.
std::string manifestXml(const std::string& name, const std::filesystem::path& folder);

} // namespace demobody
