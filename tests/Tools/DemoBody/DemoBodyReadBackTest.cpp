// The generated datasets read back through the framework's own readers: the volumes that the
// dataset documents describe (brick files and slice files) hold the generator's voxels, every
// stream that an angle names opens through a named input on the scene's archive or folder with
// the bytes stored there, thumbnails and slices decode through the PNG reader, and the
// orientation phantom keeps its markers in their corners in both forms. The colour table holds
// a palette of its own, apart from the tissue colours painted under it, so that a structure
// highlighted in its table colour shows. Without a working packer the generator stops with a
// clear error.

#include <gtest/gtest.h>

#include "Core/Objects/cPoolScope.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Producers/cNamedInput.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Images/cImage.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cSlicedVolume.h"
#include "Tools/support/DemoBodyTestSupport.h"
#include "Tools/support/DemoBodyVolumes.h"
#include "demobody/Anatomy.h"
#include "demobody/Generator.h"
#include "demobody/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>

using namespace demobodyTest;

// Apart from the helpers of the test files compiled with this one.
namespace demoBodyReadBackTestFile {
namespace {

struct DatasetCase
{
    demobody::Profile profile;
    std::size_t dataset; // index into the profile's datasets
    fs::path folder;
};

std::vector<DatasetCase> datasets()
{
    std::vector<DatasetCase> list;
    const demobody::Profile tiny = demobody::tinyProfile();
    for (std::size_t d = 0; d < tiny.datasets.size(); ++d)
        list.push_back({tiny, d, tinyFolder() / "data" / tiny.datasets[d].identifier});
    const demobody::Profile demo = demobody::demoProfile();
    list.push_back({demo, 0, demoFolder() / "data" / demo.datasets[0].identifier});
    return list;
}

// A colour component as a colour brick file keeps it: six bits, widened again.
std::uint8_t sixBits(std::uint8_t c)
{
    const int c6 = (c * 63 + 127) / 255;
    return std::uint8_t((c6 << 2) | (c6 >> 4));
}

// Checks a volume dataset against the volume it was made from: the classes, sizes, scales and
// offsets, and every voxel.
void expectVolumes(zebImaging::cVolumeDataset* read, const demobody::Volume& made, bool bricks)
{
    ASSERT_NE(read, nullptr);
    const demobody::Grid& g = made.grid;
    zebImaging::cVolume* colour = read->getColorVolume();
    zebImaging::cVolume* labels = read->getIdentifiableObjectVolume();
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(labels, nullptr);
    if (bricks) {
        EXPECT_NE(dynamic_cast<zebImaging::cColor6BitVolume*>(colour), nullptr);
        EXPECT_NE(dynamic_cast<zebImaging::cMBVVolume*>(labels), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<zebImaging::cSlicedPNGVolume*>(colour), nullptr);
        EXPECT_NE(dynamic_cast<zebImaging::cSlicedPNGVolume*>(labels), nullptr);
    }
    for (zebImaging::cVolume* v : {colour, labels}) {
        ASSERT_TRUE(v->readHeader());
        EXPECT_EQ(v->getDimension().x, g.nx);
        EXPECT_EQ(v->getDimension().y, g.ny);
        EXPECT_EQ(v->getDimension().z, g.nz);
        EXPECT_EQ(v->getScale()->x, g.spacing.x);
        EXPECT_EQ(v->getScale()->y, g.spacing.y);
        EXPECT_EQ(v->getScale()->z, g.spacing.z);
        EXPECT_EQ(v->getOffset().x, g.offset[0]);
        EXPECT_EQ(v->getOffset().y, g.offset[1]);
        EXPECT_EQ(v->getOffset().z, g.offset[2]);
    }
    EXPECT_EQ(colour->getColorSpace(), zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
    EXPECT_EQ(labels->getColorSpace(), zebImaging::cColorSpace::G_COLOR_SPACE.get());

    const std::vector<std::uint8_t> labelBytes = voxelsOf(labels);
    ASSERT_EQ(labelBytes.size(), 2 * g.voxels());
    const std::vector<std::uint8_t> rgb = voxelsOf(colour);
    ASSERT_EQ(rgb.size(), 3 * g.voxels());
    std::size_t wrongLabels = 0, wrongColours = 0;
    for (std::size_t i = 0; i < g.voxels(); ++i) {
        std::int16_t label;
        std::memcpy(&label, &labelBytes[2 * i], 2);
        wrongLabels += label != made.labels[i];
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t expected = bricks ? sixBits(made.rgb[3 * i + c]) : made.rgb[3 * i + c];
            wrongColours += rgb[3 * i + c] != expected;
        }
    }
    EXPECT_EQ(wrongLabels, 0u);
    EXPECT_EQ(wrongColours, 0u);
}

// Every value of an attribute-style property in a document: property="<name>" value="...".
std::set<std::string> propertyValues(const std::string& document, const std::string& property)
{
    std::set<std::string> values;
    const std::regex pattern("property=\"" + property + "\" value=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), pattern); it != std::sregex_iterator(); ++it)
        values.insert((*it)[1]);
    return values;
}

zebIO::cFileInputStreamProducer* folderProducer(const fs::path& folder)
{
    return new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase((folder.string() + "/").c_str())));
}

// The whole of a named input's file, read through its stream; false when it does not open.
bool readNamed(zebIO::cNamedInput* input, const std::string& name, std::vector<std::uint8_t>& bytes)
{
    zebTypes::tPointer<zebIO::cInputStream> stream(input->openInputStream(zebCore::cStringBase(name.c_str())));
    if (!stream)
        return false;
    bytes.clear();
    unsigned char chunk[65536];
    for (int n; (n = stream->read(chunk, int(sizeof(chunk)))) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    stream->close();
    return true;
}

// A PNG file of a folder as the framework's reader gives it: RGB rows, top first.
zebTypes::tPointer<zebImaging::cImage<unsigned char>> readPicture(zebIO::cNamedInput* input, const std::string& name)
{
    zebTypes::tPointer<zebIO::cInputStream> stream(input->openInputStream(zebCore::cStringBase(name.c_str())));
    if (!stream)
        return nullptr;
    zebTypes::tPointer<zebImaging::cPNGImageReader> reader(new zebImaging::cPNGImageReader(stream.get()));
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(reader->read());
    stream->close();
    return image;
}

using Rgba = std::array<int, 4>;

// The colour table of a dataset folder, entry by entry: key and RGBA.
std::map<int, Rgba> colourTableOf(const fs::path& dataset)
{
    std::map<int, Rgba> table;
    const std::string text = readText(dataset / "ColorTable.xml");
    const std::regex entry("<key>(\\d+)</key>\\s*<value>(\\d+),(\\d+),(\\d+),(\\d+)</value>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        table[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
    return table;
}

// The hue of a colour in degrees, 0 to 360.
double hueOf(const Rgba& c)
{
    const int high = std::max({c[0], c[1], c[2]}), low = std::min({c[0], c[1], c[2]});
    if (high == low)
        return 0;
    const double d = high - low;
    double h = high == c[0] ? std::fmod((c[1] - c[2]) / d, 6.0) : high == c[1] ? (c[2] - c[0]) / d + 2 : (c[0] - c[1]) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

} // namespace

TEST(DemoBodyReadBackTest, TheDatasetsVolumesHoldTheGeneratorsVoxels)
{
    for (const DatasetCase& c : datasets()) {
        const demobody::DatasetPlan& plan = c.profile.datasets[c.dataset];
        SCOPED_TRACE(c.folder.string());
        zebCore::cPoolScope pool;
        const demobody::Volume made =
            demobody::makeVolume(c.profile, plan, demobody::makeBody(plan.bodyScale), demobody::defaultThreads());
        expectVolumes(readVolumeDataset(c.folder).get(), made, plan.bricks);
    }
}

TEST(DemoBodyReadBackTest, EveryStreamAnAngleNamesOpensThroughTheScenesNamedInput)
{
    for (const DatasetCase& c : datasets()) {
        SCOPED_TRACE(c.folder.string());
        zebCore::cPoolScope pool;
        const std::string document = readText(c.folder / "PelorinDataset.xml");
        const std::set<std::string> directories = propertyValues(document, "data directory");
        ASSERT_EQ(directories.count("scene.zip") + directories.count("scene"), 1u);
        const std::string directory = directories.count("scene.zip") ? "scene.zip" : "scene";
        // The scene's files as stored: the archive's entries, read by the tests' own reader, or
        // the folder's files.
        std::map<std::string, std::vector<std::uint8_t>> stored;
        if (directory == "scene.zip")
            stored = readZip(readBytes(c.folder / directory));
        else
            for (const std::string& f : filesBelow(c.folder / directory))
                stored[f] = readBytes(c.folder / directory / f);

        zebTypes::tPointer<zebIO::cNamedInput> scene(new zebIO::cNamedInput());
        scene->setInputStreamProducer(folderProducer(c.folder));
        scene->setDataDirectory(zebCore::cStringBase(directory.c_str()));
        // The angles' own elements: every other "name" is the dataset's or a volume's.
        const std::size_t first = document.find("property=\"rendered angles\"");
        ASSERT_NE(first, std::string::npos);
        const std::string angles = document.substr(first, document.find("</ArrayList>", first) - first);
        std::size_t named = 0;
        for (const char* property : {"name", "depth name", "slice name"})
            for (const std::string& name : propertyValues(angles, property)) {
                std::vector<std::uint8_t> bytes;
                ASSERT_TRUE(readNamed(scene.get(), name, bytes)) << name;
                ASSERT_TRUE(stored.count(name)) << name;
                EXPECT_TRUE(bytes == stored.at(name)) << name;
                ++named;
            }
        EXPECT_EQ(named, 3 * c.profile.angles.size());
        std::vector<std::uint8_t> none;
        EXPECT_FALSE(readNamed(scene.get(), "999.sample", none));
    }
}

TEST(DemoBodyReadBackTest, ThumbnailsAndSlicesDecodeThroughThePngReader)
{
    for (const DatasetCase& c : datasets()) {
        SCOPED_TRACE(c.folder.string());
        zebCore::cPoolScope pool;
        zebTypes::tPointer<zebIO::cNamedInput> folder(new zebIO::cNamedInput());
        folder->setInputStreamProducer(folderProducer(c.folder));
        std::vector<std::string> pictures;
        for (const std::string& f : filesBelow(c.folder))
            if (fs::path(f).extension() == ".png" && f.rfind("slices/labels/", 0) != 0)
                pictures.push_back(f);
        ASSERT_GE(pictures.size(), c.profile.angles.size());
        for (const std::string& name : pictures) {
            zebTypes::tPointer<zebImaging::cImage<unsigned char>> image = readPicture(folder.get(), name);
            ASSERT_TRUE(image) << name;
            Png expected;
            ASSERT_TRUE(decodePng(readBytes(c.folder / name), expected)) << name;
            ASSERT_EQ(image->getDimensions()->x, expected.width) << name;
            ASSERT_EQ(image->getDimensions()->y, expected.height) << name;
            ASSERT_EQ(image->getColorSpace(), zebImaging::cColorSpace::RGB_COLOR_SPACE.get()) << name;
            ASSERT_FALSE(image->isBottomUp()) << name;
            const std::size_t count = std::size_t(expected.width) * expected.height * 3;
            ASSERT_EQ(expected.samples.size(), count) << name;
            EXPECT_TRUE(std::equal(expected.samples.begin(), expected.samples.end(), image->getBytes())) << name;
        }
    }
}

TEST(DemoBodyReadBackTest, ThePhantomsMarkersLieInTheirCornersInBothForms)
{
    const demobody::Volume phantom = demobody::phantomVolume();
    const demobody::Grid& g = phantom.grid;
    // Axial slice images hold x in columns and y in rows, row 0 first, never mirrored.
    struct Marker
    {
        const char* where;
        int row, column;
    };
    const Marker markers[3] = {{"right posterior superior", 0, 0},
                               {"left posterior superior", 0, g.nx - 1},
                               {"right anterior superior", g.ny - 1, 0}};
    for (const char* document : {"PhantomBricks.xml", "PhantomSlices.xml"}) {
        SCOPED_TRACE(document);
        zebCore::cPoolScope pool;
        zebTypes::tPointer<zebImaging::cVolumeDataset> read = readVolumeDataset(tinyFolder() / "phantom", document);
        expectVolumes(read.get(), phantom, std::string(document) == "PhantomBricks.xml");
        if (!read)
            continue;
        std::vector<std::uint8_t> axial(std::size_t(g.nx) * g.ny * 2);
        ASSERT_TRUE(read->getIdentifiableObjectVolume()->extractSlice(axial.data(), 2, g.offset[2] + 1, g.nx, g.ny));
        for (int m = 0; m < 3; ++m) {
            std::int16_t label;
            std::memcpy(&label, &axial[2 * (std::size_t(markers[m].row) * g.nx + markers[m].column)], 2);
            EXPECT_EQ(label, m + 1) << markers[m].where;
        }
    }
}

TEST(DemoBodyReadBackTest, TheColourTableStandsApartFromTheTissuePaintedUnderIt)
{
    for (const DatasetCase& c : datasets()) {
        SCOPED_TRACE(c.folder.string());
        const std::map<int, Rgba> table = colourTableOf(c.folder);
        ASSERT_EQ(table.size(), demobody::labels().size());
        // Saturated, opaque, one colour for the sides of a structure.
        std::map<int, Rgba> byStructure;
        for (const demobody::Label& l : demobody::labels()) {
            ASSERT_EQ(table.count(l.id), 1u) << "label " << l.id;
            const Rgba& colour = table.at(l.id);
            EXPECT_EQ(colour[3], 255) << "label " << l.id;
            EXPECT_GE(std::max({colour[0], colour[1], colour[2]}) - std::min({colour[0], colour[1], colour[2]}), 150)
                << "label " << l.id << " is not saturated";
            const auto [known, fresh] = byStructure.emplace(l.structure, colour);
            EXPECT_TRUE(fresh || known->second == colour) << "the sides of structure " << l.structure;
        }
        // Each structure its own hue.
        for (auto a = byStructure.begin(); a != byStructure.end(); ++a)
            for (auto b = std::next(a); b != byStructure.end(); ++b) {
                const double apart = std::abs(hueOf(a->second) - hueOf(b->second));
                EXPECT_GE(std::min(apart, 360 - apart), 5.0) << "structures " << a->first << " and " << b->first;
            }

        // The colour volume as the program reads it: next to no voxel of a label lies near the
        // label's table colour (within 100 levels in every channel).
        zebCore::cPoolScope pool;
        zebTypes::tPointer<zebImaging::cVolumeDataset> volumes = readVolumeDataset(c.folder);
        ASSERT_TRUE(volumes);
        const std::vector<std::uint8_t> rgb = voxelsOf(volumes->getColorVolume());
        const std::vector<std::int16_t> labels = labelsOf(c.folder);
        ASSERT_EQ(rgb.size(), 3 * labels.size());
        std::map<int, std::pair<std::size_t, std::size_t>> voxels; // label: all, near its table colour
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] <= 0 || table.count(labels[i]) == 0)
                continue;
            const Rgba& colour = table.at(labels[i]);
            int apart = 0;
            for (int k = 0; k < 3; ++k)
                apart = std::max(apart, std::abs(int(rgb[3 * i + k]) - colour[k]));
            auto& [all, near] = voxels[labels[i]];
            ++all;
            near += apart < 100 ? 1 : 0;
        }
        EXPECT_GT(voxels.size(), 10u);
        for (const auto& [label, counts] : voxels)
            EXPECT_LE(counts.second * 100, counts.first) << "label " << label << ": " << counts.second << " of "
                                                         << counts.first << " voxels painted near its table colour";
    }
}

TEST(DemoBodyReadBackTest, WithoutAWorkingPackerBrickDatasetsStopWithAClearError)
{
    struct Case
    {
        const char* volumepack;
        const char* expected;
    };
    const Case cases[] = {
        {"", "give --volumepack"},
        {"/nonexistent/volumepack", "cannot run /nonexistent/volumepack"},
        {"/bin/false", "volumepack failed (exit status 1) while packing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volumepack);
        TemporaryFolder out;
        demobody::Options options;
        options.profile = "tiny";
        options.out = out.path();
        options.threads = 2;
        options.volumepack = c.volumepack;
        try {
            demobody::generate(options);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        // No manifest claims a dataset whose volumes are missing.
        for (const std::string& f : filesBelow(out.path()))
            EXPECT_EQ(f.find("manifest.xml"), std::string::npos) << f;
    }
}

}  // namespace demoBodyReadBackTestFile
