#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Readers of the generator's outputs written independently of the generator, so that a test
// catches a writer that drifts from the formats: zip archives, PNG images and the rendered
// angles' streams as the program's readers see them.
namespace demobodyTest {

namespace fs = std::filesystem;

fs::path tinyFolder();
fs::path keysFolder();
fs::path demoFolder(); // the build tree's bundle
const char* testKeyPassphrase();

std::vector<std::uint8_t> readBytes(const fs::path& file);
std::string readText(const fs::path& file);

// Entries by name, each inflated and checked against its CRC-32 and sizes; a malformed
// archive fails the calling test (and answers what was read so far).
std::map<std::string, std::vector<std::uint8_t>> readZip(const std::vector<std::uint8_t>& archive);

struct Png
{
    int width = 0, height = 0;
    int colourType = -1, bitDepth = 0;
    std::vector<std::uint16_t> samples; // row by row, top row first, channel after channel
};
// False when libpng refuses the data.
bool decodePng(const std::vector<std::uint8_t>& data, Png& image);

// A stream as the angle's reader sees it: the header skipped, then 16-bit words in the
// given byte order up to the end, an odd last byte dropped.
std::vector<std::uint16_t> streamWords(const std::vector<std::uint8_t>& bytes, int headerLength, bool bigEndian);

// The three streams of an angle, split into records; a malformed stream fails the test.
struct Layer
{
    int id;
    std::uint16_t colour;
    double depth; // 0 to 1
    int slice;
};
struct AngleRecords
{
    int pixels = 0;
    std::vector<std::vector<Layer>> records; // one per pixel, rows from the bottom
    int maxCount = 0;
};
struct AngleFiles
{
    std::vector<std::uint8_t> sample, depth, slice;
    int headerLength = 16;
    bool bigEndian = false;
    bool floatDepth = false;
};
AngleRecords parseAngle(const AngleFiles& files, int pixels);

// A folder of the test's own, removed at the end.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const fs::path& path() const { return mPath; }

private:
    fs::path mPath;
};

// Every file below a folder (relative, sorted); a missing folder gives none.
std::vector<std::string> filesBelow(const fs::path& folder);

} // namespace demobodyTest
