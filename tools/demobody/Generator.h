#pragma once

#include "demobody/Body.h"
#include "demobody/Scene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace demobody {

// A dataset of a profile: its body and how its volumes and scene are stored.
struct DatasetPlan
{
    std::string identifier;
    std::string name;
    float bodyScale = 1;
    bool bricks = true; // brick files (packed by tools/volumepack), else one PNG per slice
    bool zipScene = true;
    // The stream formats written for every angle, and the one each angle's entry names
    // (by index into formats, cycling through the angles).
    std::vector<StreamFormat> formats;
    std::vector<int> formatOfAngle;
};

struct Profile
{
    std::string name;
    Grid grid;
    int imageWidth = 0, imageHeight = 0;
    std::vector<int> angles; // whole degrees, in rotation order
    std::vector<DatasetPlan> datasets;
    std::vector<int> pronunciations; // structure ids with a sound in "English.zip"
    bool requireCounts = true;       // the self-test's 50 voxels per label
    bool phantom = false;            // the orientation phantom in phantom/
    int modelSegments = 24;          // vertices around each shape of the rotation model
};

// The orientation phantom: a small volume of gel with three marker blocks of 3 x 3 x 3 voxels
// at the storage corners, label and colour each:
//   1, red:   x min, y min, z min  (the body's right, posterior, superior)
//   2, green: x max, y min, z min  (left, posterior, superior)
//   3, blue:  x min, y max, z min  (right, anterior, superior)
// Offset and scale differ on every axis, so that mixed-up axes show.
Grid phantomGrid();
Volume phantomVolume();
constexpr int kPhantomMarker = 3;
constexpr Colour kPhantomColours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

// "demo": the bundled dataset. "tiny": the test fixtures.
Profile demoProfile();
Profile tinyProfile();
// Throws for an unknown name.
Profile profileNamed(const std::string& name);

struct Options
{
    std::string profile;
    std::filesystem::path out;  // the bundle folder: anatomy files at the top, datasets in data/
    std::filesystem::path keys; // the test signer's folder; empty: none (no certificate)
    std::string testKeyPassphrase = "test";
    std::filesystem::path productionCertificate; // trusted by the deployment document; empty: none
    std::filesystem::path volumepack;            // the brick packer (tools/volumepack)
    int threads = 0;                             // 0: the machine's hardware threads
    bool verbose = false;
};

// Writes a profile's whole output. Throws std::runtime_error with a message on any failure,
// including a failed self-test.
void generate(const Options& options);

// Voxelises a dataset's body and runs the self-test; throws when it fails.
Volume makeVolume(const Profile& profile, const DatasetPlan& dataset, const Body& body, int threads);

} // namespace demobody
