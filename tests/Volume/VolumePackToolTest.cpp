#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Volume/cBrickVolume.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/PNGFiles.h"
#include "Imaging/support/VolumeFiles.h"

using namespace zebImaging;

// The volume packer run as a program over a folder of PNG slices.
namespace {

constexpr int W = 21;
constexpr int H = 13;
constexpr int D = 10;

class VolumePackToolTest : public cPoolFixture
{
protected:
    void SetUp() override
    {
        cPoolFixture::SetUp();
        std::filesystem::create_directories(folder.file("slices/color"));
        std::filesystem::create_directories(folder.file("slices/labels"));
        std::filesystem::create_directories(folder.file("volumes"));
        color = volumeFixtures::makeColor(W, H, D);
        labels = volumeFixtures::makeLabels(W, H, D);
        for (int z = 0; z < D; ++z) {
            char name[40];
            std::snprintf(name, sizeof(name), "%04d.png", 100 + z);
            const std::size_t rgb = W * H * 3;
            const std::size_t grey = W * H * 2;
            ASSERT_TRUE(pngFiles::write(folder.file(std::string("slices/color/") + name), W, H, 3, 8,
                                        std::vector<unsigned char>(color.at(0, 0, z), color.at(0, 0, z) + rgb)));
            ASSERT_TRUE(pngFiles::write(folder.file(std::string("slices/labels/") + name), W, H, 1, 16,
                                        std::vector<unsigned char>(labels.at(0, 0, z), labels.at(0, 0, z) + grey)));
        }
    }

    int pack(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), VOLUMEPACK_PATH);
        return imageFiles::run(arguments);
    }

    imageFiles::cTemporaryFolder folder;
    volumeFixtures::sVolume color;
    volumeFixtures::sVolume labels;
};

} // namespace

TEST_F(VolumePackToolTest, SliceFoldersPackIntoVolumesThatReadBack)
{
    for (const char* profile : {"fast", "small"}) {
        SCOPED_TRACE(profile);
        ASSERT_EQ(pack({"--scale", "0.5,0.5,1.5", "--brick", "8", "--profile", profile, "--volume-id", "1f",
                        folder.file("slices/color/####.png"), "100-103,105-109", folder.file("volumes/c.c6bv")}),
                  0);
        ASSERT_EQ(pack({"--scale", "0.5,0.5,1.5", "--profile", profile, "--volume-id", "1f",
                        folder.file("slices/labels/####.png"), "100-109", folder.file("volumes/l.vbbv")}),
                  0);
        zebTypes::tPointer<cColor6BitVolume> c(new cColor6BitVolume());
        volumeFiles::point(c.get(), folder.path(), "volumes", "c.c6bv");
        zebTypes::tPointer<cMBVVolume> l(new cMBVVolume());
        volumeFiles::point(l.get(), folder.path(), "volumes", "l.vbbv");
        ASSERT_TRUE(c->readHeader());
        ASSERT_TRUE(l->readHeader());
        EXPECT_EQ(c->getDimension().z, D);
        EXPECT_FLOAT_EQ(c->getScale()->z, 1.5f);
        std::vector<unsigned char> image(W * H * 3);
        std::vector<unsigned char> ids(W * H * 2);
        int wrong = 0;
        for (int z = 0; z < D; ++z) {
            ASSERT_TRUE(c->extractSlice(image.data(), 2, z, W, H));
            ASSERT_TRUE(l->extractSlice(ids.data(), 2, z, W, H));
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    unsigned char want[3] = {0, 0, 0};
                    if (z != 4) // slice 104 is left out: a plane of zeros
                        volumeFixtures::roundTrip(color.at(x, y, z), want);
                    wrong += std::memcmp(&image[(y * W + x) * 3], want, 3) != 0;
                    wrong += std::memcmp(&ids[(y * W + x) * 2], labels.at(x, y, z), 2) != 0;
                }
        }
        EXPECT_EQ(wrong, 0);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}

TEST_F(VolumePackToolTest, TheSameSlicesGiveTheSameBytes)
{
    const std::vector<std::string> common = {"--scale", "1,1,2", "--brick", "8", "--part-size", "4096", "--volume-id",
                                             "abc", folder.file("slices/color/####.png"), "100-109"};
    std::vector<std::string> a = common;
    a.push_back(folder.file("volumes/a.c6bv"));
    std::vector<std::string> b = common;
    b.push_back(folder.file("volumes/b.c6bv"));
    ASSERT_EQ(pack(a), 0);
    ASSERT_EQ(pack(b), 0);
    EXPECT_EQ(imageFiles::readFile(folder.file("volumes/a.c6bv")), imageFiles::readFile(folder.file("volumes/b.c6bv")));
    // The part cap made further parts, each below it.
    ASSERT_TRUE(std::filesystem::exists(folder.file("volumes/a.c6bv.1")));
    EXPECT_EQ(imageFiles::readFile(folder.file("volumes/a.c6bv.1")), imageFiles::readFile(folder.file("volumes/b.c6bv.1")));
    for (int k = 1; std::filesystem::exists(folder.file("volumes/a.c6bv." + std::to_string(k))); ++k)
        EXPECT_LE(std::filesystem::file_size(folder.file("volumes/a.c6bv." + std::to_string(k))), 4096u);
}

TEST_F(VolumePackToolTest, BadCommandLinesAndSlicesAreRefused)
{
    const std::string out = folder.file("volumes/x.c6bv");
    const std::string slices = folder.file("slices/color/####.png");
    EXPECT_EQ(pack({"--help"}), 0);
    EXPECT_EQ(pack({slices, "100-109", out}), 2);                         // no scale
    EXPECT_EQ(pack({"--scale", "1,1", slices, "100-109", out}), 2);       // two values
    EXPECT_EQ(pack({"--scale", "1,1,1", slices, "109-100", out}), 2);     // bad list
    EXPECT_EQ(pack({"--scale", "1,1,1", folder.file("slices/x.png"), "100", out}), 2);
    EXPECT_EQ(pack({"--scale", "1,1,1", "--profile", "tiny", slices, "100", out}), 2);
    EXPECT_EQ(pack({"--scale", "1,1,1", "--brick", "12", slices, "100", out}), 1);
    EXPECT_EQ(pack({"--scale", "1,1,1", slices, "99-100", out}), 1);      // the first slice is missing
    EXPECT_FALSE(std::filesystem::exists(out));
    // A label above 32767.
    std::vector<unsigned char> big(W * H * 2, 0);
    const std::uint16_t value = 40000;
    std::memcpy(big.data(), &value, 2);
    ASSERT_TRUE(pngFiles::write(folder.file("slices/labels/0103.png"), W, H, 1, 16, big));
    EXPECT_EQ(pack({"--scale", "1,1,1", folder.file("slices/labels/####.png"), "100-109", folder.file("volumes/l.vbbv")}), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("volumes/l.vbbv")));
}
