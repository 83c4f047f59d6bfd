// The rendered angles as the dataset file describes them: each angle's three streams, read
// the way the angle's readers read them (header skipped, words in the declared order, float
// depths as one 32-bit unit, an odd last byte dropped), hold one well-formed record per
// pixel with equal counts, known labels, slices inside the volume and depths inside the
// depth range; and every stored variant of an angle holds the same layers.

#include <gtest/gtest.h>

#include "Tools/support/DemoBodyTestSupport.h"
#include "demobody/Anatomy.h"
#include "demobody/Generator.h"

#include <regex>

using namespace demobodyTest;

namespace {

// One rendered angle as its producer element in the dataset file describes it. The index into
// names is fixed: the first test copies names 0, 1 and 2 into the sample, depth and slice streams
// by position.
struct AngleEntry
{
    int degrees = 0;
    int headerLength = 0;
    bool bigEndian = false;
    bool floatDepth = false;
    std::string names[3]; // sample, depth, slice
};

// Gives the value of the first tag of this element whose property attribute stands before its
// value. The quotes around the property are part of the pattern, so "name" does not match "depth
// name", and [^>]* keeps the match inside one tag. An empty value comes back empty, while no match
// gives "(missing)". Both names go into the pattern unescaped, so they must hold no regex
// characters.
std::string attribute(const std::string& block, const std::string& element, const std::string& property)
{
    std::smatch m;
    const std::regex pattern("<" + element + " [^>]*property=\"" + property + "\"[^>]* value=\"([^\"]*)\"");
    return std::regex_search(block, m, pattern) ? m[1].str() : std::string("(missing)");
}

// Cuts the document into producer blocks and reads each with attribute(). The entries keep
// document order, which the first test relies on when it compares them with the profile's angles
// by index.
std::vector<AngleEntry> anglesOf(const std::string& datasetXml)
{
    std::vector<AngleEntry> angles;
    // The group is lazy, so a block ends at its own closing tag instead of swallowing the next
    // angles; [\s\S] is used because a dot does not match line breaks.
    const std::regex block("<InputStreamProducerRenderedAngle namespace=\"Imaging\">([\\s\\S]*?)"
                           "</InputStreamProducerRenderedAngle>");
    for (auto it = std::sregex_iterator(datasetXml.begin(), datasetXml.end(), block); it != std::sregex_iterator();
         ++it) {
        const std::string b = (*it)[1];
        AngleEntry a;
        // A missing number arrives here as "(missing)", on which std::stoi throws, so the test
        // fails instead of going on with a zero angle.
        a.degrees = std::stoi(attribute(b, "Number", "angle"));
        a.headerLength = std::stoi(attribute(b, "Number", "header length"));
        a.bigEndian = attribute(b, "Boolean", "big endian") == "true";
        const std::string type = attribute(b, "source", "depth data type");
        // An unknown type is reported but does not stop the reading; the entry is then treated as
        // 16-bit depth.
        EXPECT_TRUE(type == "zebCore::DataType::UINT16_DATA_TYPE" || type == "zebCore::DataType::FLOAT_DATA_TYPE")
            << type;
        a.floatDepth = type == "zebCore::DataType::FLOAT_DATA_TYPE";
        a.names[0] = attribute(b, "String", "name");
        a.names[1] = attribute(b, "String", "depth name");
        a.names[2] = attribute(b, "String", "slice name");
        angles.push_back(a);
    }
    return angles;
}

// The scene's files by name, from its zip or its folder.
std::map<std::string, std::vector<std::uint8_t>> sceneFiles(const fs::path& dataset, const std::string& xml)
{
    const std::string directory = attribute(xml, "String", "data directory");
    if (fs::path(directory).extension() == ".zip")
        return readZip(readBytes(dataset / directory));
    // filesBelow gives names relative to the scene folder with forward slashes, so the map is
    // looked up by the same stream names whether the scene is a folder or a zip.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const std::string& name : filesBelow(dataset / directory))
        files[name] = readBytes(dataset / directory / name);
    return files;
}

// Checks the 16 bytes in front of a stream: four letters, then six words in the angle's own byte
// order. The callers pass kind 1 for samples, 2 for depths and 3 for slices, so swapped streams
// are noticed.
void expectHeader(const std::vector<std::uint8_t>& bytes, bool bigEndian, int kind, int width, int height)
{
    // Guards the iterator arithmetic below; on failure it leaves only this function, and the
    // calling test runs on.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PLNA");
    // Passing 4 as the header length skips the letters, and the remaining 12 bytes give exactly
    // the six words compared below.
    const std::vector<std::uint16_t> words = streamWords(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16),
                                                         4, bigEndian);
    EXPECT_EQ(words, (std::vector<std::uint16_t>{1, std::uint16_t(kind), std::uint16_t(width), std::uint16_t(height), 0, 0}));
}

// A dataset folder with the profile its contents are measured against.
struct SceneCase
{
    fs::path dataset;
    demobody::Profile profile;
};

// Both datasets of the tiny fixture and the first one of the demo bundle; each case holds its own
// copy of the profile, since the two locals end with this function.
std::vector<SceneCase> scenes()
{
    const demobody::Profile tiny = demobody::tinyProfile();
    const demobody::Profile demo = demobody::demoProfile();
    return {{tinyFolder() / "data" / tiny.datasets[0].identifier, tiny},
            {tinyFolder() / "data" / tiny.datasets[1].identifier, tiny},
            {demoFolder() / "data" / demo.datasets[0].identifier, demo}};
}

} // namespace

TEST(DemoBodyStreamsTest, EveryAngleHoldsOneWellFormedRecordPerPixel)
{
    for (const SceneCase& s : scenes()) {
        SCOPED_TRACE(s.dataset.string());
        const std::string xml = readText(s.dataset / "PelorinDataset.xml");
        const std::vector<AngleEntry> angles = anglesOf(xml);
        // Must hold before the loop, which indexes the profile's angles with the same i.
        ASSERT_EQ(angles.size(), s.profile.angles.size());
        const auto files = sceneFiles(s.dataset, xml);
        const demobody::Grid& g = s.profile.grid;
        const int pixels = s.profile.imageWidth * s.profile.imageHeight;
        // Counts the pixels with at least one layer over all angles of the scene. Empty records
        // pass every check in the inner loop, so a scene without any layers would otherwise go
        // unnoticed.
        int withLayers = 0;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const AngleEntry& a = angles[i];
            SCOPED_TRACE("angle " + std::to_string(a.degrees));
            EXPECT_EQ(a.degrees, s.profile.angles[i]);
            AngleFiles f;
            // The names are checked first because files.at() throws on an absent one.
            for (int k = 0; k < 3; ++k)
                ASSERT_TRUE(files.count(a.names[k])) << a.names[k];
            f.sample = files.at(a.names[0]);
            f.depth = files.at(a.names[1]);
            f.slice = files.at(a.names[2]);
            f.headerLength = a.headerLength;
            f.bigEndian = a.bigEndian;
            f.floatDepth = a.floatDepth;
            // Only angles that declare a 16-byte header have one to compare; parseAngle skips
            // whatever length is declared.
            if (a.headerLength == 16) {
                expectHeader(f.sample, a.bigEndian, 1, s.profile.imageWidth, s.profile.imageHeight);
                expectHeader(f.depth, a.bigEndian, 2, s.profile.imageWidth, s.profile.imageHeight);
                expectHeader(f.slice, a.bigEndian, 3, s.profile.imageWidth, s.profile.imageHeight);
            }
            const AngleRecords records = parseAngle(f, pixels);
            // parseAngle returns early on a malformed stream, so a short list means that it has
            // already reported the pixel where it stopped.
            ASSERT_EQ(int(records.records.size()), pixels);
            EXPECT_LT(records.maxCount, 32767) << "layer counts fit the signed 16-bit count";
            for (const std::vector<Layer>& record : records.records) {
                withLayers += !record.empty();
                // Starts again for each pixel, as the order from front to back holds only within
                // one record.
                double previous = 0;
                for (const Layer& l : record) {
                    ASSERT_NE(demobody::findLabel(l.id), nullptr) << l.id;
                    EXPECT_EQ(l.colour & 1, 0);
                    // Slices are numbered in volume coordinates: with an offset of 10 and 5
                    // slices, 10 to 14 are allowed.
                    EXPECT_GE(l.slice, g.offset[2]);
                    EXPECT_LE(l.slice, g.offset[2] + g.nz - 1);
                    // Inside (0, 1), never the "far" values 0 and 1, and front to back.
                    EXPECT_GE(l.depth, 1 / 65535.0);
                    EXPECT_LE(l.depth, 65534 / 65535.0);
                    // Equal depths are allowed, so two layers may share one.
                    EXPECT_GE(l.depth, previous);
                    previous = l.depth;
                }
            }
        }
        EXPECT_GT(withLayers, 0);
    }
}

TEST(DemoBodyStreamsTest, EveryStoredVariantOfAnAngleHoldsTheSameLayers)
{
    const demobody::Profile tiny = demobody::tinyProfile();
    const int pixels = tiny.imageWidth * tiny.imageHeight;
    for (const demobody::DatasetPlan& plan : tiny.datasets) {
        const fs::path dataset = tinyFolder() / "data" / plan.identifier;
        const auto files = sceneFiles(dataset, readText(dataset / "PelorinDataset.xml"));
        for (int degrees : tiny.angles) {
            // Collects the three streams of one stored format and parses them. It uses EXPECT
            // throughout because the ASSERT macros return without a value, which a lambda that
            // returns records cannot do.
            auto load = [&](const demobody::StreamFormat& format) {
                AngleFiles f;
                std::vector<std::uint8_t>* streams[3] = {&f.sample, &f.depth, &f.slice};
                const char* extensions[3] = {"sample", "depth", "slice"};
                for (int k = 0; k < 3; ++k) {
                    char name[64];
                    // The angle is padded to three digits: 5 degrees with the suffix "-x" gives
                    // "005-x.sample".
                    std::snprintf(name, sizeof(name), "%03d%s.%s", degrees, format.suffix.c_str(), extensions[k]);
                    EXPECT_TRUE(files.count(name)) << name;
                    if (files.count(name))
                        *streams[k] = files.at(name);
                }
                f.headerLength = format.headerLength;
                f.bigEndian = format.bigEndian;
                f.floatDepth = format.floatDepth;
                // Without this check a variant that lacks its odd byte would still parse, and the
                // dropping would go untested.
                if (format.trailingByte) {
                    EXPECT_EQ(f.sample.size() % 2, 1u) << "the odd last byte is there to be dropped";
                }
                return parseAngle(f, pixels);
            };
            // The first format is the yardstick; the loop below also compares it with itself,
            // which costs time but needs no special case.
            const AngleRecords reference = load(plan.formats[0]);
            for (const demobody::StreamFormat& format : plan.formats) {
                SCOPED_TRACE(plan.identifier + " " + std::to_string(degrees) + format.suffix);
                const AngleRecords variant = load(format);
                // The sizes are compared before the elements, here and per pixel, so that the
                // indexing below stays inside both lists.
                ASSERT_EQ(variant.records.size(), reference.records.size());
                for (std::size_t p = 0; p < reference.records.size(); ++p) {
                    ASSERT_EQ(variant.records[p].size(), reference.records[p].size()) << "pixel " << p;
                    for (std::size_t k = 0; k < reference.records[p].size(); ++k) {
                        const Layer& a = reference.records[p][k];
                        const Layer& b = variant.records[p][k];
                        EXPECT_EQ(a.id, b.id);
                        EXPECT_EQ(a.colour, b.colour);
                        EXPECT_EQ(a.slice, b.slice);
                        // Rounding a depth to 16 bits moves it by at most half a step, 0.5 / 65535
                        // or about 0.0000076; the extra 1e-7 leaves room for the rounding of the
                        // float itself.
                        EXPECT_NEAR(a.depth, b.depth, 0.5 / 65535 + 1e-7) << "pixel " << p << " layer " << k;
                    }
                }
            }
        }
    }
}
